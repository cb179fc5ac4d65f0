/*
 * Runs the web client against a small HTTP server in the same process, on the loopback address.
 * SetUp registers the routes, binds a port and starts the server thread; a test then starts a
 * request, polls until it is done and reads its error, code and text. TearDown releases sleeping
 * handlers, stops the server and joins its thread, in that order. Handlers run on the server's
 * threads, so the counter and the flag they share with the test are atomic.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebRequest.h"

namespace henstorm {
namespace {

using namespace std::chrono_literals;

/// Polls like the main thread would; false when the request is not done before the deadline, which is
/// far beyond any request's own time-out so that a loaded machine cannot reach it first.
bool WaitUntilDone(const WebRequest& request, std::chrono::milliseconds deadline = 30s) {
    // The steady clock does not jump when the system time is set, which could end the wait early
    // or stretch it.
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!request.isDone()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

/// A loopback HTTP server on an ephemeral port with the routes the tests fetch.
class WebRequestTest : public testing::Test {
protected:
    // The port is bound before the thread starts, so Url can use port_ right away. The wait at the
    // end holds the test back until the server runs, so its first request finds it listening and
    // TearDown has a running server to stop.
    void SetUp() override {
        // One request per connection: a connection curl keeps open would hold up stop() for seconds.
        server_.set_keep_alive_max_count(1);
        // Runs ahead of routing, so a request counts even if no route matches it. Unhandled lets
        // the normal routing go on.
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requestsSeen_;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello henstorm", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Sleeps up to 2 s, but TearDown cuts it short so stopping the server never waits long.
            const auto until = std::chrono::steady_clock::now() + 2s;
            while (!releaseSlow_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(5ms);
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        // Sends 8 chunks of 512 bytes, 4096 in total like /big, but with no Content-Length header,
        // so the client cannot know the size beforehand.
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(512, 'y');
                for (int i = 0; i < 8; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/redirect-loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/redirect-loop");
        });
        server_.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // A failed bind ends SetUp here with no thread started. gtest still calls TearDown, hence
        // the joinable check there.
        ASSERT_GT(port_, 0);
        serverThread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // Set first so that a handler inside /slow wakes within about 5 ms; the join would
        // otherwise wait for its full sleep. The join itself is needed because destroying a
        // joinable std::thread ends the program.
        releaseSlow_ = true;
        server_.stop();
        if (serverThread_.joinable()) serverThread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    httplib::Server server_;
    std::thread serverThread_;
    int port_ = 0;
    std::atomic<int> requestsSeen_{0};
    std::atomic<bool> releaseSlow_{false};
};

TEST_F(WebRequestTest, OkAnswerGivesBodyAndNoError) {
    const auto request = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello henstorm");
}

TEST_F(WebRequestTest, SchemeIsMatchedWithoutRegardToCase) {
    const auto request = WebRequest::Get("HTTP://127.0.0.1:" + std::to_string(port_) + "/hello");
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "hello henstorm");
}

TEST_F(WebRequestTest, NotFoundIsAnErrorThatKeepsCodeAndBody) {
    const auto request = WebRequest::Get(Url("/missing"));
    ASSERT_TRUE(WaitUntilDone(*request));
    // A 404 is a complete answer, so unlike a failed transfer it keeps its code and body next to
    // the error.
    EXPECT_EQ(request->error(), "HTTP error 404");
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequestTest, RedirectIsFollowedToTheFinalAnswer) {
    const auto request = WebRequest::Get(Url("/redirect"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello henstorm");
}

TEST_F(WebRequestTest, RedirectLoopAndRedirectToOtherSchemeFail) {
    for (const char* path : {"/redirect-loop", "/redirect-ftp"}) {
        SCOPED_TRACE(path);
        const auto request = WebRequest::Get(Url(path));
        ASSERT_TRUE(WaitUntilDone(*request));
        EXPECT_NE(request->error(), "");
        // The redirects themselves were answered with a 3xx code, but a request that reaches no
        // final answer reports 0.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_EQ(request->text(), "");
    }
}

TEST_F(WebRequestTest, BodyOverTheCapAbortsWithSizeError) {
    // With and without an announced length: curl refuses the first early, the sink stops the second.
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        const auto request = WebRequest::Get(Url(path), {.maxBodyBytes = 1024});
        ASSERT_TRUE(WaitUntilDone(*request));
        // /big announces 4096 bytes, over the cap from the start. /big-chunked passes it with its
        // third chunk, as two make 1024 bytes and three 1536. In both cases text() must not show
        // the part that did arrive.
        EXPECT_NE(request->error().find("size cap of 1024 bytes"), std::string::npos) << request->error();
        EXPECT_EQ(request->text(), "");
    }
}

TEST_F(WebRequestTest, BodyAtTheCapIsAccepted) {
    // The cap is inclusive: a body of 4096 bytes passes a cap of 4096.
    const auto request = WebRequest::Get(Url("/big"), {.maxBodyBytes = 4096});
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text().size(), 4096u);
}

TEST_F(WebRequestTest, AHeadReportsTheAnnouncedLengthWithoutTheBody) {
    const struct {
        const char* path;
        // -1 stands for a length the server did not announce.
        long long length;
    } cases[] = {{"/big", 4096}, {"/big-chunked", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // httplib answers HEAD from the routes set with Get. The cap of 1024 lies below the 4096
        // announced, so a client that held the header against it would fail here.
        const auto head = WebRequest::Head(Url(c.path), {.maxBodyBytes = 1024});
        ASSERT_TRUE(WaitUntilDone(*head));
        EXPECT_EQ(head->error(), "") << "the cap is for bodies, and a HEAD has none";
        EXPECT_EQ(head->contentLength(), c.length);
        EXPECT_EQ(head->text(), "");
    }
    const auto missing = WebRequest::Head(Url("/missing"));
    ASSERT_TRUE(WaitUntilDone(*missing));
    EXPECT_EQ(missing->responseCode(), 404);
    const auto get = WebRequest::Get(Url("/big"));
    ASSERT_TRUE(WaitUntilDone(*get));
    EXPECT_EQ(get->contentLength(), 4096);
}

TEST_F(WebRequestTest, SlowAnswerTimesOut) {
    // The handler would answer after 2 s, well past the 300 ms allowed.
    const auto request = WebRequest::Get(Url("/slow"), {.totalTimeoutMs = 300});
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, HttpsAgainstPlainServerFailsWithError) {
    // The server speaks no TLS, so the handshake fails before there is an HTTP answer to take a
    // code from.
    const auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port_) + "/hello");
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, RefusedConnectionIsAnError) {
    // A bound socket that never listens: connections to its port are refused, and no one else can take it.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    // Zeroed, so the port is 0 and bind lets the system pick a free one; getsockname then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    // The result is kept so that the socket is closed before an ASSERT can leave the test. Closing
    // it before the wait would free the port while the request may still be connecting.
    const bool done = WaitUntilDone(*request);
    ::close(socketFd);
    ASSERT_TRUE(done);
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, UnsupportedOrMalformedUrlsAreRejectedWithoutTraffic) {
    const std::string port = std::to_string(port_);
    // Covers other schemes, a missing scheme or host, a single slash, a space and a zero byte. The
    // last one needs the explicit length 7, since a C string would end after the slash.
    const std::vector<std::string> urls = {
        "ftp://127.0.0.1:" + port + "/hello",
        "file:///etc/passwd",
        "",
        "127.0.0.1:" + port + "/hello",
        "http:/127.0.0.1:" + port + "/hello",
        "http://",
        "http://127.0.0.1:" + port + "/he llo",
        std::string("http://127.0.0.1:") + port + std::string("/\0hello", 7),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const auto request = WebRequest::Get(url);
        // There is no wait here: a refused request must already be done when Get returns.
        EXPECT_TRUE(request->isDone());
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->responseCode(), 0);
    }
    EXPECT_EQ(requestsSeen_, 0);
}

TEST_F(WebRequestTest, NonPositiveTimeoutIsRejected) {
    const WebRequestOptions refused[] = {
        {.connectTimeoutMs = 0}, {.totalTimeoutMs = 0}, {.connectTimeoutMs = -1}, {.totalTimeoutMs = -1}};
    for (const WebRequestOptions& options : refused) {
        SCOPED_TRACE(std::to_string(options.connectTimeoutMs) + " / " +
                     std::to_string(options.totalTimeoutMs));
        // The URL is a working one, so the options alone can cause the refusal. A row sets one
        // time-out and leaves the other at its default.
        const auto request = WebRequest::Get(Url("/hello"), options);
        EXPECT_TRUE(request->isDone());
        EXPECT_NE(request->error(), "");
    }
    EXPECT_EQ(requestsSeen_, 0);
}

TEST_F(WebRequestTest, AbortFinishesAtOnceAndKeepsItsResult) {
    const auto request = WebRequest::Get(Url("/slow"));
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "aborted");
    // Leaves background work time to react to the abort; whatever it does then must not replace
    // the result.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, DroppedRequestsDoNotDisturbLaterOnes) {
    // The returned pointer is dropped at once, so the test holds none of these four requests while
    // the server is still busy with them.
    for (int i = 0; i < 4; ++i) WebRequest::Get(Url("/slow"));
    std::this_thread::sleep_for(100ms);  // let the worker start them before they are found abandoned
    const auto request = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->text(), "hello henstorm");
}

TEST_F(WebRequestTest, ManyRequestsAtOnceAllComplete) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Even indexes fetch /hello and odd ones /missing, 12 of each, so an answer handed to a
    // neighbouring request shows up as a wrong code.
    for (int i = 0; i < 24; ++i) requests.push_back(WebRequest::Get(Url(i % 2 == 0 ? "/hello" : "/missing")));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(WaitUntilDone(*requests[i]));
        EXPECT_EQ(requests[i]->responseCode(), i % 2 == 0 ? 200 : 404);
    }
}

}  // namespace
}  // namespace henstorm
