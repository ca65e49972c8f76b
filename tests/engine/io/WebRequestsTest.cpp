// Web requests against a loopback HTTP server and local files: polled and blocking forms, GET
// and POST, error statuses, redirects, time-outs, aborts and callback failures.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/WebRequests.h"
#include "tests/engine/io/LoopbackHttpServer.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::HttpReply;
using testing::HttpRequestSeen;
using testing::LoopbackHttpServer;
using testing::TempFolder;

// Tests WebRequests through its public calls, with replies chosen by path in Route and served over
// loopback. Polled requests make progress and run their callbacks inside Poll, so a test keeps
// calling it, through PollUntilDone or by hand, or passes the request to Wait; the blocking forms
// come back already finished. Outcomes are told apart by error text and status code, which is 0
// for local files and refused connections. A path that Route doesn't know gets a 400, so a
// mistyped target shows up as a failed request.
HttpReply Route(const HttpRequestSeen& req) {
  if (req.target == "/hello") return {200, "OK", {{"X-Reply", "yes"}}, "hi there"};
  if (req.target == "/echo")
    return {200, "OK", {{"Content-Type", "application/octet-stream"}}, req.body};
  if (req.target == "/missing") return {404, "Not Found", {}, "no such page"};
  if (req.target == "/broken") return {500, "Internal Server Error", {}, ""};
  if (req.target == "/to-hello") return {302, "Found", {{"Location", "/hello"}}, ""};
  if (req.target == "/to-file") return {302, "Found", {{"Location", "file:///etc/hostname"}}, ""};
  if (req.target == "/hang") {
    HttpReply silent;
    // With hang set the server gives no reply, which the time-out and abort tests need: their
    // requests can't complete by themselves.
    silent.hang = true;
    return silent;
  }
  return {400, "Bad Request", {}, ""};
}

// Polls, as the frame would, until `request` is done (bounded, never timed).
void PollUntilDone(WebRequests& web, const WebRequestPtr& request) {
  // At most 20000 rounds with half a millisecond of sleep each, so a request that never finishes
  // holds the test for some ten seconds rather than for good.
  for (int i = 0; i < 20000 && !request->IsDone(); ++i) {
    web.Poll();
    if (!request->IsDone()) ::usleep(500);
  }
  // A fatal assertion in a helper returns from the helper only, so the calling test carries on
  // after a failure here.
  ASSERT_TRUE(request->IsDone());
}

// Binds a socket to port 0 on loopback, which makes the system pick a free port, reads that port
// back with getsockname and closes the socket. The port isn't reserved afterwards, so use it at
// once.
int UnusedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);  // nothing listens there now
  return ntohs(addr.sin_port);
}

TEST(WebRequests, APolledGetCompletesInPollAndRunsItsCallbackThere) {
  // Declared before the WebRequests object, so it is destroyed after it and outlives its
  // transfers.
  LoopbackHttpServer server(Route);
  WebRequests web;
  int calls = 0;
  WebRequestPtr seen;
  WebRequestPtr request = web.Get(server.Url("/hello"), [&](const WebRequestPtr& r) {
    ++calls;
    seen = r;
  });
  // Get only starts the request: it isn't done and the callback hasn't run until Poll is called.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(web.Running(), 1u);
  PollUntilDone(web, request);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, request);
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Text(), "hi there");
  EXPECT_EQ(request->Bytes().size(), 8u);
  EXPECT_EQ(request->ResponseHeader("x-reply"), "yes");
  EXPECT_EQ(request->ResponseHeader("X-REPLY"), "yes");
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
  EXPECT_EQ(web.Running(), 0u);
  web.Poll();
  EXPECT_EQ(calls, 1);  // once only
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST(WebRequests, AFormPostSendsItsFieldsWithAFixedLengthAndNoExpect) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  WebForm form;
  form.AddField("P", std::string(3000, 'x'));  // large enough that curl would ask to continue
  form.AddField("name", "a b&c=d/é");
  WebRequestPtr request = web.Post(server.Url("/echo"), form);
  web.Wait(request);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Text(), form.Encoded());
  const HttpRequestSeen seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen.headers.at("content-length"), std::to_string(form.Encoded().size()));
  // No Expect means the body isn't held back for a 100 Continue, and no Transfer-Encoding means it
  // isn't sent in chunks.
  EXPECT_EQ(seen.headers.count("expect"), 0u);
  EXPECT_EQ(seen.headers.count("transfer-encoding"), 0u);
}

TEST(WebRequests, ARawPostCarriesBinaryBytesAndItsHeaders) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  // The explicit length keeps the zero bytes inside the body. Of the 20 bytes, 19 are written out
  // and the last is the literal's own terminating zero.
  const std::string body("\x78\x00\xff\x01 deflated\0bytes", 20);
  WebRequestOptions o;
  o.url = server.Url("/echo");
  o.method = "POST";
  o.body = body;
  // The content encoding is only a label here: the body goes out as given, and the server must see
  // the same 20 bytes.
  o.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}};
  WebRequestPtr request = web.Send(o);
  web.Wait(request);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(std::string(request->Text()), body);
  const HttpRequestSeen seen = server.Requests().at(0);
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.headers.at("content-encoding"), "deflate");
  EXPECT_EQ(seen.headers.at("content-type"), "application/json");
  // An empty POST still sends a zero length.
  WebRequestPtr empty = web.Post(server.Url("/echo"), std::string(), "text/plain");
  web.Wait(empty);
  EXPECT_TRUE(empty->Succeeded());
  EXPECT_EQ(server.Requests().at(1).headers.at("content-length"), "0");
}

TEST(WebRequests, HttpErrorStatusesSetTheErrorAndKeepTheBody) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  WebRequestPtr missing = web.Get(server.Url("/missing"));
  WebRequestPtr broken = web.Get(server.Url("/broken"));
  web.Wait(missing);
  web.Wait(broken);
  EXPECT_EQ(missing->Error(), "HTTP 404 Not Found");
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_EQ(missing->Text(), "no such page");
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_EQ(broken->Error(), "HTTP 500 Internal Server Error");
}

TEST(WebRequests, RedirectsAreFollowedButNeverOntoLocalFiles) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  WebRequestPtr hop = web.Get(server.Url("/to-hello"));
  WebRequestPtr file = web.Get(server.Url("/to-file"));
  web.Wait(hop);
  web.Wait(file);
  EXPECT_TRUE(hop->Succeeded()) << hop->Error();
  EXPECT_EQ(hop->Text(), "hi there");
  EXPECT_EQ(hop->ResponseHeader("x-reply"), "yes");  // headers of the last reply only
  EXPECT_EQ(hop->ResponseHeader("location"), "");
  EXPECT_FALSE(file->Succeeded());
  EXPECT_FALSE(file->Error().empty());
  // The redirect target is a local file, so the request must end with an error and none of the
  // file's content.
  EXPECT_EQ(file->Text(), "");
}

TEST(WebRequests, FileUrlsReadLocalFilesInBothForms) {
  TempFolder dir;
  testing::WriteFile(dir / "language.txt", "fr");
  WebRequests web;
  WebRequestPtr polled = web.Get(FileUrl(dir / "language.txt"));
  PollUntilDone(web, polled);
  EXPECT_TRUE(polled->Succeeded()) << polled->Error();
  EXPECT_EQ(polled->Text(), "fr");
  // A file read has no HTTP status, so the code stays 0 even on success; use Succeeded or Error to
  // judge it.
  EXPECT_EQ(polled->StatusCode(), 0);

  WebRequestPtr blocking = WebRequests::GetBlocking(FileUrl(dir / "language.txt"));
  EXPECT_TRUE(blocking->IsDone());
  EXPECT_EQ(blocking->Text(), "fr");
  // The form the resource loader builds for cache files: "file:///" + an absolute path.
  EXPECT_EQ(WebRequests::GetBlocking("file:///" + (dir / "language.txt").string())->Text(), "fr");

  // Names that need escaping, built either way.
  testing::WriteFile(dir / "with space#1.txt", "spaced");
  // An unescaped # would start the URL's fragment and cut the path at "with space", so the name
  // must be escaped before the file is opened. The next call passes the raw path, which has to
  // work too.
  EXPECT_EQ(WebRequests::GetBlocking(FileUrl(dir / "with space#1.txt"))->Text(), "spaced");
  EXPECT_EQ(WebRequests::GetBlocking("file://" + (dir / "with space#1.txt").string())->Text(),
            "spaced");

  // A missing file gives a finished request with error text, not a null pointer or an exception,
  // in the blocking and the polled form.
  WebRequestPtr missing = WebRequests::GetBlocking(FileUrl(dir / "nope.txt"));
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Error().empty());
  WebRequestPtr missingPolled = web.Get(FileUrl(dir / "nope.txt"));
  PollUntilDone(web, missingPolled);
  EXPECT_FALSE(missingPolled->Error().empty());
}

TEST(WebRequests, TheBlockingFormTalksHttpToo) {
  LoopbackHttpServer server(Route);
  WebRequestPtr r = WebRequests::GetBlocking(server.Url("/hello"));
  EXPECT_TRUE(r->Succeeded()) << r->Error();
  EXPECT_EQ(r->Text(), "hi there");
  WebRequestOptions o;
  o.url = server.Url("/echo");
  o.method = "POST";
  o.body = "ping";
  EXPECT_EQ(WebRequests::SendBlocking(o)->Text(), "ping");
}

TEST(WebRequests, TransportFailuresAreReportedAsErrorText) {
  WebRequests web;
  const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x";
  const char* urls[] = {"ftp://127.0.0.1/file", "gopher://x/", "not a url at all", ""};
  // The refused connection goes first, then other schemes and texts that aren't URLs, the empty
  // one included. Get returns a request for these as well, and the failure shows up through Poll.
  std::vector<WebRequestPtr> requests = {web.Get(refused)};
  for (const char* url : urls) requests.push_back(web.Get(url));
  for (auto& r : requests) {
    SCOPED_TRACE(r->Url());
    PollUntilDone(web, r);
    EXPECT_FALSE(r->Error().empty());
    EXPECT_EQ(r->StatusCode(), 0);
  }
}

TEST(WebRequests, ATimeOutEndsARequestThatGetsNoReply) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  WebRequestOptions o;
  o.url = server.Url("/hang");
  o.timeoutSeconds = 0.2;
  WebRequestPtr request = web.Send(o);
  web.Wait(request);
  ASSERT_TRUE(request->IsDone());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST(WebRequests, AnAbortedRequestEndsAtOnceWithoutItsCallback) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  int calls = 0;
  WebRequestPtr request = web.Get(server.Url("/hang"), [&](const WebRequestPtr&) { ++calls; });
  // One Poll gives the transfer a chance to begin, so the abort meets a request in progress.
  web.Poll();
  web.Abort(request);
  // Abort finishes the request itself; no further Poll is needed for it to count as done and leave
  // the running count.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "Aborted");
  EXPECT_EQ(web.Running(), 0u);
  web.Poll();
  EXPECT_EQ(calls, 0);
}

TEST(WebRequests, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  TempFolder dir;
  testing::WriteFile(dir / "a.txt", "a");
  WebRequests web;
  std::vector<std::string> ran;
  WebRequestPtr first = web.Get(FileUrl(dir / "a.txt"), [&](const WebRequestPtr&) {
    ran.push_back("first");
    throw std::runtime_error("boom");
  });
  WebRequestPtr second = web.Get(FileUrl(dir / "a.txt"), [&](const WebRequestPtr&) {
    ran.push_back("second");
    // Starting a request from a callback is fine; it completes in a later Poll.
    web.Get(FileUrl(dir / "a.txt"), [&](const WebRequestPtr&) { ran.push_back("third"); });
  });
  LogCapture log;
  PollUntilDone(web, first);
  PollUntilDone(web, second);
  // The third request's pointer isn't kept, so its callback's entry in ran is the only sign that
  // it finished.
  for (int i = 0; i < 1000 && ran.size() < 3; ++i) web.Poll();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[WebRequests] callback for"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST(WebRequests, HeadersThatWouldSplitTheRequestAreRefused) {
  LoopbackHttpServer server(Route);
  WebRequests web;
  WebRequestOptions o;
  o.url = server.Url("/hello");
  // The CR LF inside the value would end the header line and turn the rest into a second header,
  // Injected: yes.
  o.headers = {{"X-Evil", "a\r\nInjected: yes"}};
  int calls = 0;
  WebRequestPtr request = web.Send(o, [&](const WebRequestPtr&) { ++calls; });
  EXPECT_FALSE(request->IsDone());  // even early failures complete in Poll
  web.Poll();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_NE(request->Error().find("invalid request header"), std::string::npos);
  EXPECT_TRUE(server.Requests().empty());
}

TEST(WebForm, EncodesEveryByteButTheUnreservedOnesAndSpacesAsPlus) {
  WebForm form;
  EXPECT_EQ(form.Encoded(), "");
  form.AddField("a", "1");
  form.AddField("b c", "x y+z&=%~._-");
  form.AddField("u", "\xC3\xA9");
  form.AddField("", "");
  // In the second value the space becomes +, so a real + has to be sent as %2B; &, = and % become
  // %26, %3D and %25, while ~ . _ - stay. The two UTF-8 bytes of é give %C3%A9, and the empty
  // field is still written, as a bare =.
  EXPECT_EQ(form.Encoded(), "a=1&b+c=x+y%2Bz%26%3D%25~._-&u=%C3%A9&=");
}

}  // namespace
}  // namespace engine
