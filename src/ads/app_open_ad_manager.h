#pragma once

#include "ads/support.h"
#include "engine/base/static.h"
#include "engine/task/task.h"
#include "platform/mobile_ads.h"

/// The ad that greets a player who comes back to the game, unless it was an ad that took them away.
class AppOpenAdManager : public engine::Component {
public:
    static inline engine::Ref<AppOpenAdManager> instance;

    static inline engine::Static<bool> ConfigResumeApp{true};
    /// A full-screen ad is up, or has only just closed.
    static inline engine::Static<bool> ResumeFromAds{false};
    /// An ad was clicked since the last return. It starts true, which spares the first return of a run.
    static inline engine::Static<bool> IsAdClick{true};

    /// No ad is shown until the loading screen has cleared this.
    bool isStart = true;

    void LoadAd();
    /// Lets go of an ad that was loaded, or is loading, under another answer than the player's of now, and asks again.
    void Renew();
    bool IsAdAvailable() const { return ad != nullptr; }
    /// `actionDone` runs exactly once: when the ad has paid, closed or failed, or at once if none is shown.
    void ShowAdIfAvailable(engine::Action actionDone, bool isPaused);

    static bool IsDoneAOA();
    static void SetDoneAOA();

    void Created() override;
    void AppPaused(bool paused) override;

private:
    void Loaded(std::shared_ptr<platform::MobileAds::FullScreen> loaded, const std::string& error);
    engine::Routine CheckResume();
    void Listen();
    void Ended();

    std::shared_ptr<platform::MobileAds::FullScreen> ad;
    ads::Loads _loads;
    /// Counts the shows and their ends, so that an answer for a show that has ended is told apart.
    unsigned _show = 0;
    bool isShowingAd = false;
    /// Which attempt of its request the load is.
    int tierIndex = 1;
    engine::Action actionFullAds;
};
