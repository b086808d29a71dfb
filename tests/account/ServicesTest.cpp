/*
 * Checks the social login and the push service with fake clients. ScriptedNetwork stores the
 * callbacks that SocialService gives it, and the test fires them later, which sets the order and
 * outcome of initialisation, login and profile request. WorkingPushClient calls back at once, so
 * PushManager::start() runs its whole chain before it returns. Results are read from the log, the
 * requests at roomServer and static fields.
 */
#include "account/AccountFixture.h"
#include "account/services/PushManager.h"
#include "account/services/SocialService.h"
#include "platform/GameTime.h"
#include "platform/push/NoPushClient.h"
#include "support/HostFixture.h"

namespace {

// Keeps each handler for the test to call.
struct ScriptedNetwork final : SocialLogin {
    bool isInitialized() const override { return initialized; }
    void initialize(std::function<void()> onDone, std::function<void(bool)> onShown) override {
        finishInit = onDone;
        showGame = onShown;
    }
    void activateApp() override { ++activations; }
    void logIn(const std::vector<std::string>& permissions, std::function<void()> onDone) override {
        asked = permissions;
        finishLogin = onDone;
    }
    bool isLoggedIn() const override { return loggedIn; }
    std::vector<std::string> grantedPermissions() const override { return asked; }
    void get(const std::string& graphPath, std::function<void(const Answer&)> onAnswer) override {
        path = graphPath;
        answer = onAnswer;
    }

    bool initialized = false, loggedIn = false;
    int activations = 0;
    std::vector<std::string> asked;
    std::string path;
    // Each handler is empty until the service has made the matching call, and calling an empty
    // std::function throws, so a test has to follow the service's order.
    std::function<void()> finishInit, finishLogin;
    std::function<void(bool)> showGame;
    std::function<void(const Answer&)> answer;
};

class SocialServiceTest : public AccountFixture {
protected:
    void reachProfile() {
        service.LoginSocial(true, false);
        // The flag is set before finishLogin() runs, as in a login that succeeds. The service then
        // asks for the profile and leaves its handler in network->answer.
        network->loggedIn = true;
        network->finishLogin();
    }

    const std::string profile = R"({"id":"42","name":"Ann"})";
    // The service owns this object. The pointer must be declared before it, since members are
    // initialised in that order and the service takes the pointer in its initialiser.
    ScriptedNetwork* network = new ScriptedNetwork;
    SocialService service{std::unique_ptr<SocialLogin>(network)};
};

TEST_F(SocialServiceTest, ReportsTheAppOnlyOnceInitializedAndPausesWhileCovered) {
    service.InitSocial();
    network->finishInit();
    EXPECT_TRUE(logContains("Failed to initialize"));
    EXPECT_EQ(network->activations, 0);

    network->initialized = true;
    // The first activation comes from this callback, the second from InitSocial() itself, which
    // finds the network already initialised.
    network->finishInit();
    service.InitSocial();
    EXPECT_EQ(network->activations, 2);

    network->showGame(false);
    EXPECT_EQ(GameTime::scale(), 0);
    network->showGame(true);
    EXPECT_EQ(GameTime::scale(), 1);
}

TEST_F(SocialServiceTest, AProfileBecomesTheRoomLogin) {
    reachProfile();
    EXPECT_THAT(network->asked, ElementsAre("public_profile", "email"));
    EXPECT_EQ(network->path, "/me?fields=name");
    network->answer({"", profile});

    const auto logins = roomServer.take(Kind::Login);
    ASSERT_THAT(logins, SizeIs(1));
    const RoomObject& params = logins[0].getObject("params");
    EXPECT_EQ(params.getText("open_id"), "42");
    EXPECT_THAT(params.getText("avatar"), testing::EndsWith("/42/picture?type=large"));
    EXPECT_EQ(Main::SocialName, "Ann");
}

TEST_F(SocialServiceTest, NoOtherOutcomeLogsIn) {
    reachProfile();
    // The error counts even though a complete profile comes with it.
    network->answer({"timed out", profile});
    EXPECT_TRUE(logContains("timed out"));
    // Broken JSON and a profile without a name are the two failures, and the broken text must not
    // reach the log.
    network->answer({"", R"({"id":"s3cret)"});
    network->answer({"", R"({"id":"42"})"});
    EXPECT_THAT(takeFailures(), SizeIs(2));
    EXPECT_FALSE(logContains("s3cret"));

    // Without a room connection the profile is kept in currentJsonReturn and no login is sent.
    RoomConnectionHandler::isConnected = false;
    network->answer({"", profile});
    EXPECT_EQ(service.currentJsonReturn, profile);

    RoomConnectionHandler::isConnected = true;
    network->loggedIn = false;
    network->answer({"", profile});
    EXPECT_TRUE(logContains("Login cancelled by Player"));
    // Taken once at the end, this covers all five answers above.
    EXPECT_THAT(roomServer.take(), IsEmpty());
}

struct WorkingPushClient final : PushClient {
    void checkAvailability(std::function<void(Status)> onResult) override { onResult(Status::Available); }
    void listen(std::function<void(const PushMessage&)> onMessage,
                std::function<void(const std::string&)> onToken) override {
        deliver = onMessage;
        onToken("token");
    }
    void subscribe(const std::string& name, OnDone onDone) override {
        topic = name;
        onDone({PushTask::State::Completed});
    }
    // A canceled permission does not undo the initialisation: isPushInitialized is still true
    // after start().
    void requestPermission(OnDone onDone) override { onDone({PushTask::State::Canceled}); }

    std::string topic;
    std::function<void(const PushMessage&)> deliver;
};

using PushManagerTest = HostFixture;

TEST_F(PushManagerTest, WithoutAServiceItOnlySaysSo) {
    PushManager push(std::make_unique<NoPushClient>());
    push.start();
    EXPECT_FALSE(push.isPushInitialized);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("unavailable")));
}

TEST_F(PushManagerTest, SubscribesKeepsTheTokenAndLogsWhatAMessageHas) {
    auto* client = new WorkingPushClient;
    PushManager push{std::unique_ptr<PushClient>(client)};
    push.start();
    EXPECT_TRUE(push.isPushInitialized);
    EXPECT_EQ(client->topic, "TestTopic");
    EXPECT_EQ(PushManager::pushToken, "token");

    // An empty message logs just the line that it came; the next one adds a line for each part it
    // carries.
    client->deliver({});
    client->deliver({PushMessage::Notification{"T", "B", "C"}, "F", "L", {{"k", "v"}}});
    EXPECT_THAT(logLines(),
                ElementsAre("SubscribeAsync completed", HasSubstr("initialized"), "RequestPermissionAsync canceled.",
                            "Received a new message", "Received a new message", "title: T", "body: B",
                            "android channel_id: C", "from: F", "link: L", "data:", "  k: v"));
}

TEST_F(PushManagerTest, OnlyACompletedTaskCounts) {
    using State = PushTask::State;
    // A running task logs nothing, so the four lines come from the other two calls. An error with
    // a code prints as "Error.Quota: full", one without a code as its bare message.
    EXPECT_FALSE(PushManager::LogTaskCompletion({State::Running}, "Job"));
    EXPECT_FALSE(
        PushManager::LogTaskCompletion({State::Failed, {{"Quota", "full"}, {std::nullopt, "offline"}}}, "Job"));
    EXPECT_TRUE(PushManager::LogTaskCompletion({State::Completed}, "Job"));
    EXPECT_THAT(logLines(), ElementsAre("Job encounted an error.", "Error.Quota: full", "offline", "Job completed"));
}

}  // namespace
