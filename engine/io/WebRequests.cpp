// Web requests over libcurl: one easy handle per request, driven by a multi handle polled
// once a frame (or run to its end for the blocking form).
#include "engine/io/WebRequests.h"

#include <curl/curl.h>

#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/AsciiText.h"

namespace engine {
namespace {

// libcurl needs this before its other calls. The static SendBlocking may run before a WebRequests
// exists, so both paths come here and the first one does the work.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// " Not Found\r\n" gives "Not Found"; text of nothing but blanks gives an empty string.
std::string Trim(std::string_view text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(b, e - b + 1));
}

// Checks a header name or value before Setup joins them into one line: CR or LF would end the
// header and start another, and c_str() would cut it at a NUL.
bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos ||
         text.find('\0') != std::string_view::npos;
}

// "file://" + a raw path is a common way to build a URL; curl refuses the spaces such a path
// may hold. Encode what can't stand in a URL ('%' is left alone: it may be an escape already).
std::string LenientFileUrl(const std::string& url) {
  if (url.rfind("file://", 0) != 0) return url;
  std::string out;
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7F || c == '#' || c == '?')
      AppendPercentEscaped(out, c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

}  // namespace

// One running transfer: the curl handle and the request it fills.
struct WebTransfer {
  WebRequestPtr request;
  WebRequestDone onDone;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // libcurl writes here through the pointer set in Setup, so the buffer must live as long as the
  // handle. It can stay empty on failure; Finish then uses curl_easy_strerror.
  char errorText[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  // Not empty means the transfer must not run: Send keeps it off the multi handle, SendBlocking
  // skips the perform, and Finish reports this text first.
  std::string setupError;
  std::string url;

  explicit WebTransfer(WebRequestPtr r, WebRequestDone done)
      : request(std::move(r)), onDone(std::move(done)) {
    easy = curl_easy_init();
    if (!easy) {
      setupError = "cannot create a transfer";
      return;
    }
    Setup();
  }
  ~WebTransfer() {
    // The handle goes first, because libcurl does not copy the header list and the list must
    // outlive it. A handle that was added to the multi handle must already be removed from it, as
    // Poll, Abort and ~WebRequests do.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
  // libcurl holds `this` and errorText as raw pointers, so the object must stay at one address.
  // Deleting the copies rules out moves too; owners hand on a unique_ptr instead.
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  static size_t OnData(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<WebTransfer*>(self);
    size_t n = size * count;
    std::string& body = t->request->body_;
    // Tested before the append, so the body stays within 512 MiB: with 536870912 bytes held, one
    // more fails. What came before is kept.
    if (body.size() + n > WebRequests::kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;  // makes curl fail the transfer
    }
    body.append(data, n);
    t->request->received_ = static_cast<long long>(body.size());
    return n;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebTransfer*>(self)->request.get();
    size_t n = size * count;
    std::string_view line(data, n);
    // libcurl hands over one header line per call. "HTTP/1.1 404 Not Found" has spaces at 8 and
    // 12, so the reason is "Not Found"; "HTTP/2 404" has no second space and leaves it empty.
    if (line.substr(0, 5) == "HTTP/") {
      // A new status line: after a redirect or an interim reply the earlier headers are stale.
      r->headers_.clear();
      size_t sp1 = line.find(' ');
      size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
      r->reason_ = sp2 == std::string_view::npos ? std::string() : Trim(line.substr(sp2 + 1));
      return n;
    }
    size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      r->headers_.emplace(AsciiLower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
    }
    return n;
  }

  static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* r = static_cast<WebTransfer*>(self)->request.get();
    // libcurl passes 0 for a size it does not know; stored as -1, it makes DownloadProgress report
    // 0.
    r->expected_ = dlTotal > 0 ? static_cast<long long>(dlTotal) : -1;
    r->received_ = static_cast<long long>(dlNow);
    return 0;
  }

  void Setup() {
    const WebRequestOptions& o = request->options_;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    url = LenientFileUrl(o.url);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to redirect us onto local files.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, o.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (o.timeoutSeconds > 0) {
      long ms = static_cast<long>(o.timeoutSeconds * 1000.0);
      // To libcurl 0 means no limit, so a positive time under a millisecond, such as 0.0004 s, is
      // raised from 0 to 1 ms.
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms);
    }

    if (o.method == "GET") {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (o.method == "HEAD") {
      // With just a custom verb libcurl would wait for a body that a HEAD reply does not carry.
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
      // This replaces the verb alone: PUT with a body travels as a POST named PUT, DELETE without
      // one as a GET named DELETE.
      if (o.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, o.method.c_str());
      if (o.method == "POST" || !o.body.empty()) {
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; otherwise
        // the body would be measured as a C string and end at its first NUL.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, o.body.c_str());
      }
    }

    for (const auto& [name, value] : o.headers) {
      if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
          name.find(':') != std::string::npos) {
        setupError = "invalid request header \"" + Trim(name.substr(0, 64)) + "\"";
        return;
      }
      // In libcurl's list "Name;" sends a header without a value, while "Name:" would remove the
      // header.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers = curl_slist_append(headers, line.c_str());
    }
    // curl would otherwise wait for "100 Continue" on larger posts; our servers never send it.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  // Fills in the outcome of a transfer that ended with `code`.
  void Finish(CURLcode code) {
    WebRequest& r = *request;
    long status = 0;
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = status;
    // The order matters: setup failures arrive with CURLE_OK, and an oversized body shows in
    // `code` as a mere write error. The HTTP status is judged last, once the transfer itself went
    // well.
    if (!setupError.empty()) {
      r.error_ = setupError;
    } else if (tooLarge) {
      r.error_ = "reply larger than " + std::to_string(WebRequests::kMaxReplyBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error_ = errorText[0] ? Trim(errorText) : curl_easy_strerror(code);
    } else if (status >= 400) {
      r.error_ = "HTTP " + std::to_string(status) + (r.reason_.empty() ? "" : " " + r.reason_);
    }
    r.done_ = true;
  }
};

struct WebRequests::Impl {
  CURLM* multi = nullptr;
  // Keyed by the easy handle, which is what curl_multi_info_read names. Handles in here are
  // attached to `multi` and must be removed from it before their transfer is destroyed.
  std::map<CURL*, std::unique_ptr<WebTransfer>> running;
  std::vector<std::unique_ptr<WebTransfer>> failedEarly;  // completed by the next Poll
};

WebRequests::WebRequests() : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
}

WebRequests::~WebRequests() {
  // Detach, destroy the easy handles, then clean up the multi handle: the order libcurl asks for.
  // Requests that callers still hold stay not done.
  for (auto& [easy, transfer] : impl_->running) curl_multi_remove_handle(impl_->multi, easy);
  impl_->running.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

WebRequestPtr WebRequests::Send(WebRequestOptions options, WebRequestDone onDone) {
  if (options.caFile.empty()) options.caFile = caFile_;
  auto request = std::make_shared<WebRequest>(std::move(options));
  auto transfer = std::make_unique<WebTransfer>(request, std::move(onDone));
  if (transfer->setupError.empty() &&
      (!impl_->multi || curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK)) {
    transfer->setupError = "cannot start the transfer";
  }
  // A failure waits for the next Poll instead of being finished here, so the caller has the
  // returned request before the callback runs.
  if (!transfer->setupError.empty()) {
    impl_->failedEarly.push_back(std::move(transfer));
  } else {
    CURL* easy = transfer->easy;
    impl_->running.emplace(easy, std::move(transfer));
  }
  return request;
}

WebRequestPtr WebRequests::Get(std::string url, WebRequestDone onDone) {
  WebRequestOptions o;
  o.url = std::move(url);
  return Send(std::move(o), std::move(onDone));
}

WebRequestPtr WebRequests::Post(std::string url, const WebForm& form, WebRequestDone onDone) {
  return Post(std::move(url), form.Encoded(), WebForm::kContentType, std::move(onDone));
}

WebRequestPtr WebRequests::Post(std::string url, std::string body, std::string contentType,
                                WebRequestDone onDone) {
  WebRequestOptions o;
  o.url = std::move(url);
  o.method = "POST";
  o.body = std::move(body);
  if (!contentType.empty()) o.headers.emplace_back("Content-Type", std::move(contentType));
  return Send(std::move(o), std::move(onDone));
}

WebRequestPtr WebRequests::SendBlocking(WebRequestOptions options) {
  GlobalInit();
  auto request = std::make_shared<WebRequest>(std::move(options));
  // The request outlives this local transfer through its shared pointer. A static method has no
  // caFile_ to fall back on, so an empty options.caFile means the system's store.
  WebTransfer transfer(request, {});
  CURLcode code = CURLE_OK;
  if (transfer.setupError.empty()) code = curl_easy_perform(transfer.easy);
  transfer.Finish(code);
  return request;
}

WebRequestPtr WebRequests::GetBlocking(std::string url) {
  WebRequestOptions o;
  o.url = std::move(url);
  return SendBlocking(std::move(o));
}

void WebRequests::Poll() {
  std::vector<std::unique_ptr<WebTransfer>> finished = std::move(impl_->failedEarly);
  impl_->failedEarly.clear();
  for (auto& t : finished) t->Finish(CURLE_OK);

  if (impl_->multi && !impl_->running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Both fields are copied now because the message is no longer valid once its handle leaves
      // the multi handle.
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      auto it = impl_->running.find(easy);
      curl_multi_remove_handle(impl_->multi, easy);
      if (it == impl_->running.end()) continue;
      it->second->Finish(code);
      finished.push_back(std::move(it->second));
      impl_->running.erase(it);
    }
  }

  // Callbacks last, so that they may start or abort requests freely.
  for (auto& t : finished) {
    if (!t->onDone) continue;
    try {
      t->onDone(t->request);
    } catch (const std::exception& e) {
      LogError(std::string("[WebRequests] callback for ") + t->request->Url() +
               " failed: " + e.what());
    } catch (...) {
      LogError("[WebRequests] callback for " + t->request->Url() + " failed");
    }
  }
}

void WebRequests::Wait(const WebRequestPtr& request) {
  if (!request) return;
  bool pending = false;
  for (auto& t : impl_->failedEarly) pending |= t->request == request;
  for (auto& [easy, t] : impl_->running) pending |= t->request == request;
  if (!pending) return;  // done already, or not ours
  while (!request->IsDone()) {
    // An early failure is done after the first Poll. Otherwise a round waits at most 50 ms, less
    // when a socket stirs. Callbacks of other requests run in here too.
    Poll();
    if (request->IsDone() || impl_->running.empty()) break;
    curl_multi_poll(impl_->multi, nullptr, 0, 50, nullptr);
  }
}

void WebRequests::Abort(const WebRequestPtr& request) {
  for (auto it = impl_->running.begin(); it != impl_->running.end(); ++it) {
    if (it->second->request != request) continue;
    // Detach before the erase, which destroys the transfer with its handle and callback. The body
    // received so far stays in the request.
    curl_multi_remove_handle(impl_->multi, it->first);
    request->error_ = "Aborted";
    request->done_ = true;
    impl_->running.erase(it);
    return;
  }
}

void WebRequests::WaitForActivity(double seconds) {
  if (!impl_->multi || impl_->running.empty() || seconds <= 0) return;
  // Cut to whole milliseconds: 0.25 s waits up to 250, while less than 0.001 s becomes 0 and
  // returns at once.
  curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

size_t WebRequests::Running() const {
  // Early failures count until a Poll finishes them, so a loop that polls until this is 0 still
  // delivers their callbacks.
  return impl_->running.size() + impl_->failedEarly.size();
}

}  // namespace engine
