/*
 * Runs the two-layer loader animation in stepped game time and checks the fill amounts every tenth
 * of a second, which layer is in front, and that stopping freezes the fill.
 */
#include "platform/runtime/GameObject.h"
#include "shell/startup/NewLoader.h"
#include "support/EngineFixture.h"

namespace {

class Loader : public platform::test::EngineFixture {};

TEST_F(Loader, LayersFillInTurnsEveryTenthOfASecondWithTheWorkingLayerInFront) {
    auto* loader = NewLoader::Build(*platform::GameObject::CreateUI("Loader"));
    loader->StartAnimation();
    EXPECT_FLOAT_EQ(loader->Black().Main->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(loader->White().Main->fillAmount(), 0.0f);
    const float whiteSteps[] = {0.2f, 0.4f, 0.7f, 0.9f};
    for (float fill : whiteSteps) {
        RunSeconds(0.1f);
        EXPECT_FLOAT_EQ(loader->White().Main->fillAmount(), fill);
    }
    EXPECT_FLOAT_EQ(loader->White().Second->fillAmount(), 0.1f);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(loader->Black().Main->fillAmount(), 0.2f) << "the black layer's turn";
    // The front layer is the one with the higher sibling index, so black must rank above white
    // once its turn starts at 0.5 s.
    EXPECT_GT(loader->Black().Container->GetSiblingIndex(), loader->White().Container->GetSiblingIndex());

    loader->StopAnimation();
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(loader->Black().Main->fillAmount(), 0.2f) << "stopped where it was";
    EXPECT_FALSE(loader->IsAnimating());
}

} // namespace
