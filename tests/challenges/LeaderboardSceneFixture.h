#pragma once
#include "shell/ShellSceneFixture.h"

#include "backend/ChallengesHandler.h"
#include "backend/LeaderboardsData.h"
#include "backend/LeaderboardsHandler.h"
#include "shell/model/CloudFolders.h"

#include <string>
#include <vector>

// The main scene with the leaderboard connector, on a loopback back end whose pictures never arrive.
class LeaderboardSceneFixture : public shellscene::ShellSceneFixture {
protected:
    void OpenScene() {
        CloudFolders::Configure(BaseUrl() + "media/", "1.0");
        BuildProject();
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
    }

    static void Open(ScreenName name, ScreenName previous, const std::string& text = "") {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.PreviousScreenName = previous;
        signal.IsForced = true;
        signal.Text = text;
        Bus().Fire(signal);
    }

    // One leaderboard entry of an answer.
    static std::string Entry(int placement, const std::string& name, int value, bool self, const char* key = "minutes") {
        return "{\"placement\":" + std::to_string(placement) + ",\"user\":\"" + name + "\",\"pic\":\"" + name +
               ".png\",\"" + key + "\":" + std::to_string(value) + ",\"is_self\":" + (self ? "true" : "false") + "}";
    }
    // A minutes answer of count entries (values 100 down in steps of 10), the user at selfAt (1-based).
    static std::string BoardAnswer(int count, int selfAt, int oldPosition, int newPosition, const std::string& prefix = "U") {
        std::string rows;
        for (int rank = 1; rank <= count; ++rank)
            rows += (rank > 1 ? "," : "") + Entry(rank, rank == selfAt ? "Me" : prefix + std::to_string(rank),
                                                   200 - 10 * rank, rank == selfAt);
        return "{\"message\":\"Leaderboard by minutes\",\"leaderboard\":[" + rows +
               "],\"old_position\":" + std::to_string(oldPosition) + ",\"new_position\":" + std::to_string(newPosition) + "}";
    }
};
