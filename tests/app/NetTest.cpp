/*
 * Fetches over HTTP from a small server on the loopback interface, both through
 * Net::connectHTTP(), which reports by running a Command, and through HttpGet, which is polled.
 * The server's side runs in a thread started by answer(), while the test thread goes on ticking or
 * polling in waitFor(). One call of answer() takes one connection and sends one reply, so a test
 * needs a call for each request that is to be answered.
 */
#include "app/dormant/Net.h"

#include <future>

#include "platform/HttpGet.h"
#include "support/GameFixture.h"
#include "support/LoopbackPeer.h"
#include "ui/Command.h"

namespace {

struct Counter : IActionListener {
    void perform(int /*idAction*/, const std::any& /*p*/) override { ++calls; }

    int calls = 0;
};

class NetTest : public GameFixture {
protected:
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.port()) + "/news"; }

    // Gives the start of the request. `head` is the status line and any further header lines.
    std::future<std::string> answer(const std::string& body, const std::string& head = "HTTP/1.1 200 OK\r\n") {
        // Body and head are copied because the thread outlives this call. The caller must keep the
        // future: one from std::async waits for its thread when destroyed, so dropping it would
        // block before any client connects.
        return std::async(std::launch::async, [this, body, head] {
            server_.accept();
            // Nine bytes are just "GET /news", the method and the path that url() leads to.
            const Bytes request = server_.read(9);
            const std::string reply =
                head + "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            server_.write(std::vector<std::int8_t>(reply.begin(), reply.end()));
            return std::string(request.begin(), request.end());
        });
    }

    Ref<Counter> counter = makeRef<Counter>();

private:
    LoopbackPeer server_;
};

TEST_F(NetTest, TheGameTicksOnUntilTheAnswerComes) {
    Net::connectHTTP(url(), makeRef<Command>("", counter, 1));
    // Nothing accepts the connection until answer() below, so the request stays open during these
    // ticks.
    tick(5);
    EXPECT_EQ(counter->calls, 0);
    auto request = answer("hello");
    ASSERT_TRUE(waitFor([&] { return counter->calls > 0; }));
    // Further ticks would show a command that runs twice.
    tick(5);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(request.get(), "GET /news");
}

TEST_F(NetTest, AFailedRequestStillRunsItsCommand) {
    Net::connectHTTP("http://127.0.0.1:1/", makeRef<Command>("", counter, 1));
    EXPECT_TRUE(waitFor([&] { return counter->calls == 1; }));
}

TEST_F(NetTest, OnlyTheWebIsFetched) {
    const auto request = answer("hello");
    HttpGet web(url());
    HttpGet file("file:///etc/passwd");
    // The && asks the file only once the web request is done, and may then ask the web request
    // again, so poll() has to stay true after the end.
    ASSERT_TRUE(waitFor([&] { return web.poll() && file.poll(); }));
    EXPECT_EQ(web.text(), "hello");
    EXPECT_EQ(file.text(), "");
    EXPECT_NE(file.error(), "");
}

TEST_F(NetTest, WhateverTheServerAnswersIsTheAnswer) {
    const struct {
        const char* name;
        std::string head;
    } cases[] = {
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: " + url() + "/elsewhere\r\n"},
        {"error status", "HTTP/1.1 404 Not Found\r\n"},
    };
    for (const auto& c : cases) {
        auto request = answer("body", c.head);
        HttpGet web(url(), std::chrono::seconds(5));
        ASSERT_TRUE(waitFor([&] { return web.poll(); })) << c.name;
        EXPECT_EQ(web.error(), "") << c.name;
        EXPECT_EQ(web.text(), "body") << c.name;
        EXPECT_EQ(request.get(), "GET /news") << c.name;
    }
}

TEST_F(NetTest, AnAnswerIsBoundedInSizeAndTime) {
    constexpr std::size_t kMaxText = 16 << 20;
    // One byte over the limit of 16 * 1048576 = 16777216.
    const auto flood = answer(std::string(kMaxText + 1, 'x'));
    HttpGet big(url());
    ASSERT_TRUE(waitFor([&] { return big.poll(); }));
    EXPECT_NE(big.error(), "");
    EXPECT_LE(big.text().size(), kMaxText);

    // No answer() is running for this request, so only its limit of 100 ms can end it.
    HttpGet silent(url(), std::chrono::milliseconds(100));
    ASSERT_TRUE(waitFor([&] { return silent.poll(); }));
    EXPECT_NE(silent.error(), "");
}

}  // namespace
