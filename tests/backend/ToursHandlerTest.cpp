/*
 * Feeds canned server answers through the tours handler and checks what ends up in the shared
 * `_tours` data. Each test hands `Run` a method, a path, an answer and the handler call to make.
 * `Run` returns the notifications the handler sent, while the parsed fields are read from `_tours`
 * afterwards. The tests cover the tour list, one stop's routine and the last stop.
 */
#include "BoardsFixture.h"

class ToursHandlerTest : public BoardsFixture {};

TEST_F(ToursHandlerTest, ToursTakeTheirIdFromTheirStopsAndKeepTheAnswersOrder) {
    // Flags come in mixed forms on purpose: `unlocked` is true on the tour and 1 on the first
    // stop, and both count as set, while `new_stop_unlocked_tomorrow` is the text "true".
    const char* const answer = R"({"tours":[
        {"id":99,"name":"Alps","thumbnail":"alps.png","unlocked":true,"progressive":1,"order":2,"completed":false,
         "new_stop_unlocked_tomorrow":"true","stops":[
            {"id":31,"name":"Summit","scene":["alps_summit","alps_old"],"thumbnail":"s.png","city":"Zermatt",
             "tour_id":7,"order":2,"pre_audio":"hi.mp3","post_audio":"bye.mp3","unlocked":1},
            {"id":30,"name":"Valley","scene":[],"tour_id":7,"order":1,"unlocked":false}]},
        {"name":"Coast","progressive":true,"stops":[]},
        {"name":"Desert","progressive":"1"}]})";
    ASSERT_EQ(Run("GET", "/api/tours/list", answer, [&] { _toursHandler->GetToursList(); }).size(), 1u);
    ASSERT_EQ(_tours->Tours.size(), 3u);

    const TourData& alps = _tours->Tours[0];
    EXPECT_EQ(alps.Id, 7) << "the stops' tour id, not the tour's own key";
    EXPECT_EQ(alps.Name, "Alps");
    EXPECT_EQ(alps.Thumbnail, "alps.png");
    EXPECT_TRUE(alps.Unlocked);
    EXPECT_TRUE(alps.Progressive);
    EXPECT_EQ(alps.Order, 2);
    EXPECT_FALSE(alps.Completed);
    EXPECT_TRUE(alps.NewStopUnlockedTomorrow);
    ASSERT_EQ(alps.Stops.size(), 2u);
    const TourStop& summit = alps.Stops[0];
    EXPECT_EQ(summit.Id, 31);
    EXPECT_EQ(summit.Name, "Summit");
    // The scene arrives as a list here and its first entry wins, so "alps_old" is ignored.
    EXPECT_EQ(summit.SceneName, "alps_summit");
    EXPECT_EQ(summit.Thumbnail, "s.png");
    EXPECT_EQ(summit.City, "Zermatt");
    EXPECT_EQ(summit.TourId, 7);
    EXPECT_EQ(summit.Order, 2);
    EXPECT_EQ(summit.PreAudio, "hi.mp3");
    EXPECT_EQ(summit.PostAudio, "bye.mp3");
    EXPECT_TRUE(summit.Unlocked);
    EXPECT_EQ(alps.Stops[1].Id, 30) << "stops keep the answer's order, not their own";
    EXPECT_EQ(alps.Stops[1].SceneName, "") << "an empty scene list gives no scene name";
    EXPECT_FALSE(alps.Stops[1].Unlocked);

    EXPECT_EQ(_tours->Tours[1].Id, 0) << "a tour without stops has no id";
    EXPECT_FALSE(_tours->Tours[1].Progressive) << "only the number 1 means progressive";
    // The text "1" is refused just like the boolean true of the tour before it.
    EXPECT_FALSE(_tours->Tours[2].Progressive);
    EXPECT_TRUE(_tours->Tours[2].Stops.empty());

    Run("GET", "/api/tours/list", R"({"tours":[{"name":"Lakes"}]})", [&] { _toursHandler->GetToursList(); });
    ASSERT_EQ(_tours->Tours.size(), 1u) << "a second list replaces the first";
    EXPECT_EQ(_tours->Tours[0].Name, "Lakes");
}

TEST_F(ToursHandlerTest, StopAnswerSelectsTheStopWithItsCameraFraming) {
    // Starts from the requested id 5 so that the later 31 can only have come from the answer.
    _tours->SelectedStopId = 5;
    const char* const answer = R"({"tour":{"id":31,"scene":{"name":"alps_summit"},"statue_name":"Ibex","city":"Zermatt",
        "tour_name":"Alps","pre_audio":"https://media.test/hi.mp3","post_audio":"https://media.test/bye.mp3",
        "camera_distance":3.25,"camera_angle":"12.5","camera_field":40}})";
    auto told = Run("POST", "/api/tours/getTourForRoutine", answer, [&] { _toursHandler->GetTourRoutine(5); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].success);
    EXPECT_EQ(_tours->SelectedStopId, 31);
    EXPECT_EQ(_tours->SelectedSceneName, "alps_summit");
    EXPECT_EQ(_tours->SelectedStatueName, "Ibex");
    EXPECT_EQ(_tours->SelectedCityName, "Zermatt");
    EXPECT_EQ(_tours->SelectedTourName, "Alps");
    EXPECT_EQ(_tours->SelectedPreAudio, "https://media.test/hi.mp3");
    EXPECT_EQ(_tours->SelectedPostAudio, "https://media.test/bye.mp3");
    EXPECT_FLOAT_EQ(_tours->CameraDistance, 3.25f);
    // The angle is sent as text, "12.5", and must still be read as a number like its two
    // neighbours.
    EXPECT_FLOAT_EQ(_tours->CameraAngle, 12.5f);
    EXPECT_FLOAT_EQ(_tours->CameraFieldOfView, 40.f);
}

TEST_F(ToursHandlerTest, LastStopTellsItsTourAndKeepsItsId) {
    auto told = Run("GET", "/api/tours/stops/last", R"({"stop":{"id":31,"tour_id":7}})",
                    [&] { _toursHandler->GetLastTourStop(); });
    // The notification carries the tour's id, 7, while the stop's id, 31, goes only into the
    // shared data.
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 7}}));
    EXPECT_EQ(_tours->LastStopId, 31);
}
