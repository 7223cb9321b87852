/*
 * Sends real requests to web servers run by the test and checks both the response and what the
 * servers received. Fetch starts a call and runs the engine until the call is done, so a test
 * reads like blocking code. The servers keep a list of requests, which shows what was sent, to
 * whom, and that nothing was sent at all. The address test at the end needs neither server nor
 * engine.
 */
#include "engine/net/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WebServer.h"

namespace Testing {
namespace {

using Result = HttpResponse::Result;

class HttpClientTest : public EngineTest {
protected:
    static HttpResponse Fetch(const HttpRequest& request) {
        // The handle is kept until the call is done, because a call whose handle is dropped is not
        // sent.
        const auto call = App().Shared<HttpClient>().Get(request);
        EXPECT_TRUE(RunUntil([&] { return call->isDone; }));
        return call->response;
    }

    WebServer _server;
};

TEST_F(HttpClientTest, FollowsARedirectWithoutTakingTheCredentialsAlong) {
    WebServer other;
    other.Answer("/there", "hello");
    _server.Redirect("/here", other.Url("/there"));

    // The address already has a query, so the further pair is joined with "&", and the "&" within
    // its value is sent as %26 to keep it from splitting the pair.
    const auto response =
        Fetch({.url = _server.Url("/here?a=1"), .query = {{"b", "x&y"}}, .headers = {{"Authorization", "secret"}}});
    EXPECT_EQ(response.result, Result::Success);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.url, other.Url("/there"));
    EXPECT_EQ(_server.Requests().at(0).target, "/here?a=1&b=x%26y");
    EXPECT_EQ(_server.Requests().at(0).get_header_value("Authorization"), "secret");
    EXPECT_FALSE(other.Requests().at(0).has_header("Authorization"));
}

TEST_F(HttpClientTest, RefusesWhatIsUnsafeLateOrHuge) {
    const WebServer impostor(WebServer::Kind::UntrustedTls);
    const std::string file = "file://" + (TestData() / "video/generate").string();
    _server.Redirect("/to-file", file);
    _server.Redirect("/ring", _server.Url("/ring"));

    // Without an acceptable answer the result is ConnectionError, whether the cause is the scheme,
    // an endless redirect, the certificate, a line break in a header or the time limit. An answer
    // over the size limit is a DataProcessingError and a missing page a ProtocolError. In no case
    // may part of a body be handed over.
    const std::pair<HttpRequest, Result> cases[] = {
        {{.url = file}, Result::ConnectionError},
        {{.url = _server.Url("/to-file")}, Result::ConnectionError},
        {{.url = _server.Url("/ring")}, Result::ConnectionError},
        {{.url = impostor.Url("/video/generate")}, Result::ConnectionError},
        {{.url = _server.Url("/video/generate"), .headers = {{"A", "b\r\nC: d"}}}, Result::ConnectionError},
        {{.url = _server.Url("/stall"), .timeLimit = 0.05f}, Result::ConnectionError},
        {{.url = _server.Url("/video/beeps.mp4"), .sizeLimit = 1000}, Result::DataProcessingError},
        {{.url = _server.Url("/missing")}, Result::ProtocolError},
    };
    for (const auto& [request, result] : cases) {
        const auto response = Fetch(request);
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, NothingIsSentForADroppedCallOrWithTheNetworkOff) {
    // Assigning to std::ignore keeps nothing, so the returned handle is gone by the end of this
    // statement. The request to "/sent" runs to its end last, and must be the only one that the
    // server has seen.
    std::ignore = App().Shared<HttpClient>().Get({.url = _server.Url("/dropped")});
    App().SetNetwork(Network::Offline);
    EXPECT_EQ(Fetch({.url = _server.Url("/offline")}).result, Result::ConnectionError);
    App().SetNetwork(Network::Online);
    Fetch({.url = _server.Url("/sent")});
    EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST(HttpAddressTest, LoopbackIsLocalhostThe127NetworkOrIpv6sOneWhateverComesAround) {
    const std::pair<const char*, bool> cases[] = {
        {"http://localhost/", true},
        {"HTTP://LocalHost:8080?q", true},
        {"http://127.0.0.1:5/x", true},
        {"http://127.255.0.9#f", true},
        {"https://[::1]:443/", true},
        {"http://someone@127.0.0.1/", true},
        {"127.0.0.1", false},
        {"ftp://127.0.0.1/", false},
        {"http://example.org/127.0.0.1", false},
        {"http://example.org#@127.0.0.1", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://[::1].example.org/", false},
        {"http://[::2]/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.256/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.-1/", false},
        {"http://0127.0.0.1/", false},
    };
    for (const auto& [address, isLoopback] : cases) EXPECT_EQ(IsLoopbackAddress(address), isLoopback) << address;
}

}  // namespace
}  // namespace Testing
