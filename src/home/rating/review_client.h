#pragma once

#include "framework/prelude.h"

/// Asks the store to show its review prompt, and opens the game's store page if that fails.
class ReviewClient : public Component {
public:
    void StartRequestReview() { RequestReview(); }

private:
    Routine RequestReview();
};
