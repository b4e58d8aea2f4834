/*
 * Builds the live chat and reads its data. `Chat` sets up the handler with a parent node for
 * bubbles and two templates, one for comments and one for donations. Each template runs
 * `BuildBubble` on a node, and the `Fitting` it adds there keeps the bubble's width and fade right
 * from then on. The handler's comments come from `DataManager`, where `BuildData` puts the result
 * of `ReadComments`, so the data must be in place before a chat is built.
 */
#include "scenes/livestream/chat.h"

#include <nlohmann/json.hpp>

#include "core/save/data_manager.h"
#include "engine/base/assets.h"
#include "scenes/widgets/widgets.h"

namespace scenes {
namespace {

constexpr auto kFile = "data/chat.json";
constexpr float kHeight = 70;
constexpr float kTextLeft = 74;
constexpr float kFadeLength = 170;

/// Keeps a bubble snug around its words, and thins it out as it nears the end of its way.
class Fitting : public Component {
public:
    Ref<Text> words;
    Ref<Node> pill;
    Ref<CanvasGroup> group;
    float margin = 0;
    float vanishesAt = 0;

    void Arrange() override {
        // The left inset, the words and the margin add up to the width: words 200 wide give 74 +
        // 200 + 22 = 296 in a comment, and 346 in a donation, whose margin is 72.
        pill->SetSize({kTextLeft + words->textRect().size().x + margin, kHeight});
        // Alpha is the way still to go divided by 170, held between 0 and 1. With 85 left it is
        // 0.5, and from `vanishesAt` upwards it stays 0.
        group->SetAlpha(std::clamp((vanishesAt - node().localPosition().y) / kFadeLength, 0.0f, 1.0f));
    }
};

// With the pivot on the left edge, a change of width moves the right end alone, so the words stay
// beside the avatar.
Node& FromLeft(Node& node) {
    return node.SetPivot({0, 0.5f});
}

struct BubbleOptions {
    widgets::Art background;
    Color color = kWhite;
    widgets::Words words{};
    bool coin = false;
    float vanishesAt = 0;
};

void BuildBubble(Node& node, const BubbleOptions& options) {
    auto& bubble = node.Add<CommentControl>();
    bubble.rect = node;
    Node& body = widgets::Group(node, "localScale");
    bubble._localScale = body;

    Node& pill =
        FromLeft(widgets::Picture(body, "pill", {.sprite = options.background, .color = options.color}).node());
    // The coin hangs from the pill's right end and so follows its width. It reaches 63 in from
    // that end, which the donation's margin of 72 clears by 9.
    if (options.coin) {
        widgets::Picture(pill, "coin", {.sprite = "ui/coin", .at = {-38, 0}, .size = {50, 50}})
            .node()
            .SetAnchors(Anchors::At(1, 0.5f));
    }
    bubble.img_avatar = widgets::Picture(body, "img_avatar", {.at = {36, 0}, .size = {60, 60}});
    bubble.text_meshPro = widgets::Label(body, "text_meshPro",
                                         {.text = options.words,
                                          .at = {kTextLeft, 0},
                                          .size = {bubble.widthMaxScaleText, kHeight},
                                          .font = 30,
                                          .align = Align::Start,
                                          .weight = Weight::Bold,
                                          .wrap = false});
    bubble.layout_txt = FromLeft(bubble.text_meshPro->node());

    auto& fitting = node.Add<Fitting>();
    fitting.words = bubble.text_meshPro;
    fitting.pill = pill;
    // The fade is written to the group on `body`. The root has a group of its own, so an alpha set
    // there is multiplied in and not overwritten by the next `Arrange`.
    fitting.group = body.Add<CanvasGroup>();
    fitting.margin = options.coin ? 72 : 22;
    fitting.vanishesAt = options.vanishesAt;
    node.Add<CanvasGroup>();
}

Template BubbleTemplate(std::string name, const BubbleOptions& options) {
    // The options are captured by value, because the template outlives the temporary that `Chat`
    // passes in.
    return {std::move(name), [options](Node& node) { BuildBubble(node, options); }};
}

}  // namespace

CommentHandler& Chat(Node& parent, std::string name, const ChatOptions& options) {
    auto& chat = widgets::Group(parent, std::move(name), {.at = options.at}).Add<CommentHandler>();

    // The parent takes back the scale and the offset that a bubble is given, so that bubbles are in canvas pixels.
    const Vec2 start{CommentHandler::kLeft, chat._distanceComment};
    // A bubble at `start` inside this parent lands at -start / kScale + start / kScale = 0, which
    // is `options.at` on the screen.
    chat._commentParent = widgets::Group(chat.node(), "commentParent", {.at = -start / CommentHandler::kScale})
                              .SetScale(1 / CommentHandler::kScale);

    // `reach` is in canvas pixels but `Fitting` compares local positions, which the parent
    // shrinks, so the distance is scaled up first.
    const float end = start.y + options.reach * CommentHandler::kScale;
    chat._prefabComment =
        BubbleTemplate("Comment", {.background = "ui/pill", .color = {1, 1, 1, 0.92f}, .vanishesAt = end});
    chat._prefabDonateComment = BubbleTemplate("Donation", {.background = "ui/pill_sun",
                                                            .words = LocalizedString("live.donated", chat.kDonation),
                                                            .coin = true,
                                                            .vanishesAt = end});

    chat._asset = DataManager::Instance().GetAsset<CommentAsset>();
    for (const char* animal : {"bear", "bunny", "cat", "chick", "fox", "frog", "panda", "pig"}) {
        chat._spriteAvatar.emplace_back(fmt::format("live/avatar_{}", animal));
    }
    return chat;
}

// `at` throws if either table is absent, so a missing key does not pass for an empty table.
std::shared_ptr<const CommentAsset> ReadComments() {
    auto comments = std::make_shared<CommentAsset>();
    assets::ReadJson(kFile, [&](const nlohmann::json& chat) {
        chat.at("live_table").get_to(comments->CommentsLiveTable);
        chat.at("start_table").get_to(comments->CommentsStartTable);
    });
    return comments;
}

// The names share the file with the comments but form an asset of their own, so the file is read a
// second time.
std::shared_ptr<const ViewerNameAsset> ReadViewerNames() {
    auto names = std::make_shared<ViewerNameAsset>();
    assets::ReadJson(kFile, [&](const nlohmann::json& chat) {
        assets::ReadEach(chat, "viewers", [&](const nlohmann::json& name) { names->Contents.push_back(name); });
    });
    return names;
}

}  // namespace scenes
