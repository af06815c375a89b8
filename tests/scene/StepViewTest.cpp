#include <gtest/gtest.h>

#include <vector>

#include "scene/SceneContent.h"
#include "scene/SceneSteps.h"
#include "scene/StepView.h"

namespace {

const FileSteps kSteps = {{1, "input"}, {4, ""}, {9, "trimmed"}};

struct ShownCase {
    const char* name;
    StepView view;
    FileSteps steps;
    std::vector<std::int64_t> shown;
    std::vector<std::int64_t> hidden;
};

const ShownCase shownCases[] = {
    {"upToTheNewest", {9, false, true}, kSteps, {0, 1, 4, 9}, {10}},
    {"upToAMiddleStep", {4, false, false}, kSteps, {0, 1, 4}, {5, 9}},
    {"onlyAMiddleStep", {4, true, false}, kSteps, {4}, {0, 1, 3, 5, 9}},
    {"onlyTheFirst", {1, true, false}, kSteps, {1}, {0, 4, 9}},
    {"noStepsShowEverything", {0, true, false}, {}, {-5, 0, 7}, {}},
};

class Shown : public testing::TestWithParam<ShownCase> {};

TEST_P(Shown, StepsUpToTheChosenOrItAlone)
{
    const ShownCase& row = GetParam();
    for (const std::int64_t step : row.shown)
        EXPECT_TRUE(stepShown(row.view, row.steps, step)) << step;
    for (const std::int64_t step : row.hidden)
        EXPECT_FALSE(stepShown(row.view, row.steps, step)) << step;
}

INSTANTIATE_TEST_SUITE_P(StepView, Shown, testing::ValuesIn(shownCases),
                         [](const testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

TEST(StepView, AtTheNewestItFollowsNewStepsMovedBackItStays)
{
    StepView view = followSteps({}, kSteps);
    EXPECT_EQ(view.chosen, 9) << "a new view shows everything";
    FileSteps more = kSteps;
    more[12] = "";
    view = followSteps(view, more);
    EXPECT_EQ(view.chosen, 12);

    view = chooseStep(view, more, 1);
    EXPECT_EQ(view.chosen, 4);
    EXPECT_FALSE(view.followsNewest);
    more[15] = "";
    view = followSteps(view, more);
    EXPECT_EQ(view.chosen, 4) << "moved back, a new step leaves it where it was set";

    view = chooseStep(view, more, 4);
    EXPECT_EQ(view.chosen, 15);
    more[20] = "";
    EXPECT_EQ(followSteps(view, more).chosen, 20) << "moved to the newest again, it follows again";
}

TEST(StepView, ChoosingStaysAmongTheStepsAndKeepsOnly)
{
    const StepView alone{4, true, false};
    EXPECT_EQ(chooseStep(alone, kSteps, -3).chosen, 1);
    EXPECT_EQ(chooseStep(alone, kSteps, 7).chosen, 9);
    EXPECT_TRUE(chooseStep(alone, kSteps, 7).followsNewest);
    EXPECT_TRUE(chooseStep(alone, kSteps, 0).only);
    EXPECT_EQ(chooseStep(alone, {}, 2).chosen, 4) << "no steps to choose from";
    EXPECT_EQ(stepIndex(alone, kSteps), 1);
    EXPECT_EQ(stepIndex({5, false, false}, kSteps), 2) << "the first step not before it";
    EXPECT_EQ(stepIndex({99, false, false}, kSteps), 2);
}

// Three steps of two arcs and a line each, after two arcs sent before any step (step 0).
ArcFile steppedFile()
{
    ArcFile file;
    file.path = "client";
    const std::int64_t steps[] = {0, 1, 2, 3};
    int index = 0;
    for (const std::int64_t step : steps) {
        for (int k = 0; k < 2; ++k) {
            const double x = 10.0 * static_cast<double>(step) + k;
            addArc(file, CircleArc({x, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90),
                   {{}, std::nullopt, ++index, 0, "JSON", {}, {}, nullptr, step});
        }
        file.lines.push_back({{0, 0, 0}, {1, 0, 0}, step});
        file.steps[step] = step == 2 ? "trimmed" : "";
    }
    return file;
}

ArcFile plainFile(int arcs)
{
    ArcFile file;
    for (int k = 0; k < arcs; ++k)
        file.arcs.push_back({CircleArc({0, 100.0 + k, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90), std::nullopt, {}});
    return file;
}

std::vector<std::int64_t> stepsOfScene(const SceneContent& content)
{
    std::vector<std::int64_t> steps;
    for (std::size_t i = 0; i < content.arcs().size(); ++i)
        steps.push_back(content.fileArc(i).step);
    return steps;
}

TEST(SceneSteps, WhatIsHiddenIsNotAmongTheScenesArcsOrLines)
{
    SceneContent content({plainFile(1), steppedFile()});
    EXPECT_EQ(content.arcs().size(), 9u) << "at first every step shows";
    Selection selection;
    SceneRequests requests;
    requests.stepChoice = SceneRequests::StepChoice{1, StepView{1, false, false}};
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(stepsOfScene(content), (std::vector<std::int64_t>{0, 0, 0, 1, 1}))
        << "the file without steps, then steps 0 and 1";
    EXPECT_EQ(content.contextLines().size(), 2u);
    for (std::size_t i = 0; i < content.arcs().size(); ++i)
        EXPECT_EQ(content.arcs()[i].center, content.fileArc(i).arc.center) << "each arc maps back to its file's";

    requests.stepChoice = SceneRequests::StepChoice{1, StepView{2, true, false}};
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(stepsOfScene(content), (std::vector<std::int64_t>{0, 2, 2}));
    EXPECT_EQ(content.contextLines().size(), 1u);
    EXPECT_EQ(content.openFiles()[1].arcs.size(), 8u) << "the file keeps every arc";
}

TEST(SceneSteps, TheSelectionStaysOnItsArcOrGoesWhenItIsHidden)
{
    SceneContent content({steppedFile()});
    Selection selection;
    selection.arc = 4; // the first arc of step 2
    selection.settingsArc = 4;
    SceneRequests requests;
    requests.stepChoice = SceneRequests::StepChoice{0, StepView{2, true, false}};
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(selection.arc, 0);
    EXPECT_EQ(content.fileArc(0).source.line, 5);
    EXPECT_EQ(selection.settingsArc, Selection::kRetake) << "its place changed: the settings are taken again";

    requests.stepMove = 1;
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(selection.arc, -1) << "step 3 alone hides it";
    EXPECT_EQ(stepsOfScene(content), (std::vector<std::int64_t>{3, 3}));
}

TEST(SceneSteps, KeysStepThroughTheStepsAndStopAtTheEnds)
{
    SceneContent content({steppedFile()});
    Selection selection;
    SceneRequests requests;
    const std::int64_t expected[] = {2, 1, 0, 0};
    for (const std::int64_t step : expected) {
        requests.stepMove = -1;
        applyStepRequests(content, selection, requests);
        EXPECT_EQ(content.stepView(0).chosen, step);
        EXPECT_EQ(requests.stepMove, 0);
    }
    EXPECT_EQ(content.arcs().size(), 2u);
    requests.stepMove = 1;
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(content.arcs().size(), 4u) << "up to step 1";
}

TEST(SceneSteps, KeysMoveTheSelectedArcsFileOfSteps)
{
    SceneContent content({steppedFile(), steppedFile()});
    Selection selection;
    selection.arc = 9; // of the second file
    EXPECT_EQ(stepFileFor(content, selection.arc), 1);
    EXPECT_EQ(stepFileFor(content, -1), 0);
    EXPECT_EQ(stepFileFor(SceneContent({plainFile(2)}), 0), -1);
    SceneRequests requests;
    requests.stepMove = -1;
    applyStepRequests(content, selection, requests);
    EXPECT_EQ(content.stepView(0).chosen, 3);
    EXPECT_EQ(content.stepView(1).chosen, 2);
}

TEST(SceneSteps, AStreamsNewStepIsFollowedOnlyFromTheNewest)
{
    SceneContent content({steppedFile()});
    const auto arcOfStep = [](std::int64_t step, const char* label) {
        ArcFile part;
        part.arcs.push_back({CircleArc({0, 50, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90), std::nullopt, {}, 0, step});
        part.steps[step] = label;
        return part;
    };
    content.appendToFile(0, arcOfStep(4, "more"));
    EXPECT_EQ(content.stepView(0).chosen, 4);
    EXPECT_EQ(content.arcs().size(), 9u);
    EXPECT_EQ(content.openFiles()[0].steps.at(4), "more");

    Selection selection;
    SceneRequests requests;
    requests.stepMove = -1;
    applyStepRequests(content, selection, requests);
    content.appendToFile(0, arcOfStep(5, ""));
    EXPECT_EQ(content.stepView(0).chosen, 3) << "moved back, it stays";
    EXPECT_EQ(content.arcs().size(), 8u);
}

TEST(SceneSteps, EditMarksOutliveAChangeOfWhatIsShown)
{
    SceneContent content({steppedFile()});
    content.editArc(6, CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 7, 90)); // step 3's first
    EXPECT_TRUE(content.hasEdits(0));
    Selection selection;
    SceneRequests requests;
    requests.stepChoice = SceneRequests::StepChoice{0, StepView{1, false, false}};
    applyStepRequests(content, selection, requests);
    for (std::size_t i = 0; i < content.arcs().size(); ++i)
        EXPECT_FALSE(content.isEdited(i));
    requests.stepChoice = SceneRequests::StepChoice{0, StepView{3, true, true}};
    applyStepRequests(content, selection, requests);
    EXPECT_TRUE(content.isEdited(0));
    EXPECT_EQ(content.arcs()[0].radius, 7.0);
    EXPECT_FALSE(content.isEdited(1));
}

} // namespace
