/*
 * Sends requests to a server on the same machine and to file URLs, and checks how each ends. A
 * response is handed out at once and filled in later by updates, so the tests look at it before
 * and after. Whatever fails must carry an error and an empty body.
 */
#include "engine/platform/testing/TestPlatform.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vesper {
namespace {

struct HttpTest : testing::Test {
    LoopbackServer server;
    TestPlatform platform;

    // A single platform update has to see the request through, redirects and timeout included.
    // Updating only the HTTP part, as the last test does, may leave it running.
    HttpResponse fetch(const std::string& url) {
        const auto response = platform.http().get(url);
        EXPECT_FALSE(response->done);
        platform.update();
        EXPECT_TRUE(response->done);
        return *response;
    }

    void redirect(const std::string& path, const std::string& target) {
        server.set(path, LoopbackServer::answer("", 302, "Location: " + target + "\r\n"));
    }
};

TEST_F(HttpTest, ReadsServersRedirectsAndFiles) {
    const std::string largest(HttpLimits().bodyBytes, 'x');
    server.set("/news", LoopbackServer::answer(largest));
    redirect("/moved", "/news");
    platform.files().write(platform.dataFolder() + "/a b", "from a file");

    EXPECT_TRUE(fetch(server.url("/moved")).body == largest);
    EXPECT_EQ(fetch("file://" + platform.dataFolder() + "/a%20b").body, "from a file");
}

TEST_F(HttpTest, EveryFailureHasAnErrorAndNoBody) {
    const std::string folder = platform.dataFolder();
    platform.files().write(folder + "/secret", "secret");
    // Opening a pipe that nobody writes to would block, so it has to be refused instead of read.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    server.set("/broken", LoopbackServer::answer("sorry", 500));
    // Promises 9 bytes but sends 4; the half body must not be passed on as a success.
    server.set("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    // One byte over the limit, where the first test accepts a body of exactly the limit.
    server.set("/huge", LoopbackServer::answer(std::string(HttpLimits().bodyBytes + 1, 'x')));
    redirect("/loop", "/loop");
    // The file could be read if asked for directly, but a server may not lead a request to it.
    redirect("/steal", "file://" + folder + "/secret");

    for (const std::string& url :
         {server.url("/missing"), server.url("/broken"), server.url("/cut"), server.url("/huge"), server.url("/loop"),
          server.url("/steal"), "file://" + folder + "/missing", "file://" + folder + "/pipe", "file://" + folder,
          "file://" + folder + "/secret" + '\0', std::string("ftp://127.0.0.1/"), std::string()}) {
        const HttpResponse response = fetch(url);
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, ASilentServerBlocksNoFrameAndTimesOut) {
    server.set("/silent", LoopbackServer::silence);
    auto response = platform.http().get(server.url("/silent"));
    platform.http().update();
    EXPECT_TRUE(platform.http().busy());
    // Letting go of the last reference gives the request up, with no update needed in between.
    response.reset();
    EXPECT_FALSE(platform.http().busy());

    // Short enough to keep the test quick, as this request can end only by its timeout.
    platform.http().setLimits({.seconds = 0.05});
    EXPECT_THAT(fetch(server.url("/silent")).error, testing::HasSubstr("Timeout"));
}

}  // namespace
}  // namespace vesper
