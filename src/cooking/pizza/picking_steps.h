// The steps in which the player picks from the item bar. A new pick replaces what the last one put on the pizza.
#pragma once

#include "cooking/pizza/pizza_assets.h"
#include "cooking/pizza/pizza_step_base.h"

namespace Pizza {

/// Offers one catalogue for as long as it runs.
template <class Asset, EItemType kType>
class PickingStep : public PizzaStepBase {
public:
    void StartStep() override;
    void EndStep(const Action& onDone) override;

protected:
    static const Asset& asset();

    /// Off while a pick is being placed: picks are dropped meanwhile.
    bool _canSelect = true;
    int _selectedId = 0;

private:
    using Content = typename Asset::Content;

    void OnSelectedItem(int id);
    virtual void Place(const Content& row) = 0;
};

/// The pick is only a dollop; it is spread when the step ends.
class StepChooseSauce : public PickingStep<SauceAsset, EItemType::Sauce> {
public:
    void StartStep() override;
    void EndStep(const Action& onDone) override;

private:
    void Place(const SauceContent& row) override;
};

class StepIngredient : public PickingStep<IngredientAsset, EItemType::Ingredient> {
private:
    void Place(const IngredientContent& row) override;
};

class StepTopping : public PickingStep<ToppingAsset, EItemType::Topping> {
private:
    void Place(const ToppingContent& row) override;
};

class StepSpice : public PickingStep<SpiceAsset, EItemType::Spice> {
public:
    void StartStep() override;
    void EndStep(const Action& onDone) override;

private:
    void Place(const SpiceContent& row) override;
};

extern template class PickingStep<SauceAsset, EItemType::Sauce>;
extern template class PickingStep<IngredientAsset, EItemType::Ingredient>;
extern template class PickingStep<ToppingAsset, EItemType::Topping>;
extern template class PickingStep<SpiceAsset, EItemType::Spice>;

}  // namespace Pizza
