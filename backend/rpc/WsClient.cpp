// The client: connection state, the request queue, the frame dispatch and the traffic log.
#include "backend/rpc/WsClient.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(QPlugin::RPC::WsClient, "WsClient")
    .field("URL", &QPlugin::RPC::WsClient::URL)
    .field("AutoReconnect", &QPlugin::RPC::WsClient::AutoReconnect)
    .field("AutoPing", &QPlugin::RPC::WsClient::AutoPing)
    .field("WriteLog", &QPlugin::RPC::WsClient::WriteLog);

namespace QPlugin::RPC {

using namespace QPlugin::Data::Json;

// One connection attempt and, once open, the connection. Main thread only; the transport's
// events reach it through posted work.
struct WsClient::Connection {
  WsTransport* transport = nullptr;  // owned by the client's transports_; none once closed
  bool subscribed = true;            // its events still count
  bool opened = false;
  bool gotFrame = false;
  bool closeHandled = false;
  double startTime = 0;
  double openTime = 0;
};

namespace {

constexpr size_t kLoggedReasonBytes = 160;

// At most `max` bytes, cut before a UTF-8 continuation byte so the line stays valid text.
std::string Clip(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

size_t JsonBytes(const JTokenPtr& token) {
  if (!token || token->IsNone()) return 0;
  return token->ToString().size();
}

std::string CallText(const RPCReq& req) {
  return req.Action() + " #" + std::to_string(req.ID()) +
         " P:" + std::to_string(JsonBytes(req.Param())) + "B";
}

std::string ReplyText(const RPCResp& resp) {
  return " -> E:" + Clip(resp.Error().value_or(""), kLoggedReasonBytes) +
         " R:" + std::to_string(JsonBytes(resp.Ret())) + "B";
}

const char* What(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

// An event handler that throws must not keep the client from its own work (the reconnect
// after OnClosed, the close after OnServerKill).
template <typename E, typename... Args>
void Raise(const E& event, std::string_view name, Args&&... args) {
  try {
    event.Invoke(std::forward<Args>(args)...);
  } catch (...) {
    engine::LogError(std::string("[WS] a handler of ") + std::string(name) +
                     " threw: " + What(std::current_exception()));
  }
}

}  // namespace

WsClient* WsClient::Create() {
  engine::World* world = engine::World::Current();
  engine::Object* o = world->CreateObject("WsClient");
  world->KeepAcrossLoads(o);
  return o->AddComponent<WsClient>();
}

WsClient::WsClient() : self_(std::make_shared<WsClient*>(this)) {}

WsClient::~WsClient() {
  *self_ = nullptr;
  transports_.clear();  // stops and joins every I/O thread
}

double WsClient::Now() const {
  return world().time().realtimeSinceStartup;
}

bool WsClient::IsConnected() const {
  return socket && socket->opened;
}

bool WsClient::ReconnectScheduled() const {
  return world().HasTimers(this, "Connect");
}

// ---------------------------------------------------------------------------------------------
// Connection

void WsClient::Connect() {
  if (socket) return;
  CancelScheduledConnect();
  userClosed_ = false;
  std::optional<WsUrl> url = WsUrl::Parse(URL);
  if (!url) {
    engine::LogError("[WS] URL错误:" + URL);
    SetEnabled(false);
    return;
  }
  ++connTry;
  if (!enabled()) SetEnabled(true);

  std::erase_if(transports_, [](const auto& t) { return t->Finished(); });
  auto conn = std::make_shared<Connection>();
  conn->startTime = Now();
  // Runs on the I/O thread: only hands the event to the main thread.
  engine::World* w = &world();
  auto post = [w, self = self_, conn](auto&& fn) {
    w->Post([self, conn, fn = std::forward<decltype(fn)>(fn)] {
      if (*self && conn->subscribed) fn(**self, conn);
    });
  };
  WsTransportEvents events;
  events.opened = [post] { post([](WsClient& c, const ConnectionPtr& k) { c.HandleOpened(k); }); };
  events.message = [post](std::string text) {
    post([text = std::move(text)](WsClient& c, const ConnectionPtr& k) {
      c.HandleMessage(k, text);
    });
  };
  events.closed = [post](WsCloseReason reason) {
    post([reason](WsClient& c, const ConnectionPtr& k) { c.HandleClosed(k, reason); });
  };
  transports_.push_back(std::make_unique<WsTransport>(std::move(*url), std::move(events)));
  conn->transport = transports_.back().get();
  socket = std::move(conn);
}

void WsClient::Close() {
  userClosed_ = true;
  CancelScheduledConnect();
  CloseSocket();
}

// Unsubscribes, closes and forgets the socket, then reports the close through the queue as
// the transport would have.
void WsClient::CloseSocket() {
  if (!socket) return;
  ConnectionPtr conn = std::move(socket);
  socket = nullptr;
  conn->subscribed = false;
  if (conn->transport) conn->transport->Close();
  conn->transport = nullptr;
  world().Post([self = self_, conn] {
    if (*self) (*self)->HandleClosed(conn, WsCloseReason::Closed);
  });
}

void WsClient::ScheduleConnect(double delay) {
  world().ScheduleCall([this] { Connect(); }, delay, this, /*realTime=*/true, "Connect");
}

void WsClient::CancelScheduledConnect() {
  world().CancelTimers(this, "Connect");
}

void WsClient::HandleOpened(const ConnectionPtr& conn) {
  if (conn != socket) return;
  conn->opened = true;
  conn->openTime = Now();
  if (WriteLog) engine::LogInfo("[WS] 已连接到服务器");
  connTry = 0;
  Raise(OnConnected, "OnConnected");
}

void WsClient::HandleClosed(const ConnectionPtr& conn, WsCloseReason reason) {
  if (conn->closeHandled) return;
  conn->closeHandled = true;
  conn->subscribed = false;
  conn->transport = nullptr;
  if (reason == WsCloseReason::TooBig)
    engine::LogError("[WS] a frame over " + std::to_string(WsTransport::kMaxFrameBytes) +
                     " bytes was refused; the connection is closed");
  if (WriteLog) engine::LogInfo(conn->gotFrame ? "[WS] 连接已断开" : "[WS] 连接失败");
  if (socket == conn) socket = nullptr;
  if (!socket) lastPing = lastRecv = 0;
  // Every waiting request went out on this connection: a newer one can't have opened yet.
  while (!sendingReq.empty()) {
    RPCReqPtr req = sendingReq.begin()->second;
    Deliver(RPCResp::NetError(req, std::string(ERR_OFFLINE)));
    sendingReq.erase(req->ID());
  }
  Raise(OnClosed, "OnClosed");
  if (!socket && enabled() && !destroyed() && AutoReconnect && !userClosed_)
    ScheduleConnect(connTry < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

// ---------------------------------------------------------------------------------------------
// The frame work

void WsClient::Update() {
  std::erase_if(transports_, [this](const auto& t) {
    return t->Finished() && !(socket && socket->transport == t.get());
  });
  if (!socket) return;
  const double now = Now();
  if (!socket->opened) {
    if (now - socket->startTime >= CONNECT_TIMEOUT) {
      engine::LogError("[WS] the connection didn't open within " +
                       std::to_string(static_cast<int>(CONNECT_TIMEOUT)) + " s");
      CloseSocket();
    }
    return;
  }
  const double heard = lastRecv > 0 ? lastRecv : socket->openTime;
  if (now - heard >= PING_TIMEOUT) {
    engine::LogError("[WS] 心跳超时，连接断开");
    CloseSocket();
    return;
  }
  if (AutoPing && now - lastPing >= PING_INTERVAL) {
    lastPing = now;
    auto ping = MakeToken<JObject>();
    ping->Set("T", "Ping");
    ping->Set("P", static_cast<int64_t>(now * 1000));
    SendFrame(ping);
  }
  std::vector<RPCReqPtr> late;
  for (auto& [id, req] : sendingReq)
    if (now - req->StartTime >= REQ_TIMEOUT) late.push_back(req);
  for (auto& req : late)
    if (sendingReq.count(req->ID())) Deliver(RPCResp::NetError(req, std::string(ERR_TIMEOUT)));
}

void WsClient::OnDisable() {
  CancelScheduledConnect();
  connTry = 0;
  CloseSocket();
}

void WsClient::OnDestroy() {
  CloseSocket();
  *self_ = nullptr;  // what is still queued for this client is dropped
}

void WsClient::HandleMessage(const ConnectionPtr& conn, const std::string& text) {
  if (conn != socket) return;
  lastRecv = Now();
  conn->gotFrame = true;
  FrameRead read = ReadFrame(text, EncryptKey, EncryptIV);
  if (!read.error.empty()) {
    engine::LogError("[WS] 收到数据格式异常：" + std::to_string(text.size()) + " bytes, " +
                     Clip(read.error, kLoggedReasonBytes));
    return;
  }
  if (!read.frame || read.type == FrameType::Other) return;
  try {
    Dispatch(conn, read.frame, read.type);
  } catch (const std::exception& e) {  // a member of the wrong kind ("ID" not a number...)
    engine::LogError("[WS] 收到数据格式异常：" + std::to_string(text.size()) + " bytes, " +
                     Clip(e.what(), kLoggedReasonBytes));
  }
}

void WsClient::Dispatch(const ConnectionPtr& conn, const JObjectPtr& frame, FrameType type) {
  switch (type) {
    case FrameType::Ping: {
      auto pong = MakeToken<JObject>();
      pong->Set("T", "Pong");
      if (JToken* p = frame->Find("P")) pong->Set("P", p->SharedThis());
      SendFrame(pong);
      break;
    }
    case FrameType::Pong: {
      const int64_t rtt = static_cast<int64_t>(Now() * 1000) - frame->At("P")->AsLong();
      Ping = static_cast<int>(std::clamp<int64_t>(rtt, INT32_MIN, INT32_MAX));
      break;
    }
    case FrameType::Req:
    case FrameType::Push:
      ServeRequest(conn, frame, type == FrameType::Req);
      break;
    case FrameType::Resp: {
      const int id = frame->At("ID")->AsInt();
      auto it = sendingReq.find(id);
      if (it == sendingReq.end()) {
        engine::LogError("收到未知请求ID " + std::to_string(id) + " 的回复");
        break;
      }
      Deliver(RPCResp::FromFrame(it->second, frame));
      break;
    }
    case FrameType::Kill: {
      JTokenPtr r = frame->At("R");
      const std::string reason = r->IsString() ? r->AsString() : std::string();
      if (WriteLog) engine::LogInfo("服务器要求断开连接：" + Clip(reason, kLoggedReasonBytes));
      Raise(OnServerKill, "OnServerKill", reason);
      CloseSocket();
      break;
    }
    case FrameType::Other:
      break;
  }
}

void WsClient::ServeRequest(const ConnectionPtr& conn, const JObjectPtr& frame, bool wantsReply) {
  OnRPCResp answer;
  if (wantsReply) {
    // The answer goes back on the connection the request came on, if it is still open; a
    // handler may answer long after (or after the client is gone).
    answer = [self = self_, conn](const RPCResp& resp) {
      WsClient* c = *self;
      if (!c) return;
      if (c->WriteLog) {
        std::string line = "[WS] << " + CallText(*resp.Req()) + ReplyText(resp);
        resp.Success() ? engine::LogInfo(line) : engine::LogError(line);
      }
      if (c->socket == conn && c->IsConnected()) c->SendFrame(RPCResp(resp).ToJson());
    };
  }
  RPCReqPtr req = RPCReq::FromFrame(frame, std::move(answer));
  if (!wantsReply && WriteLog) engine::LogInfo("[WS] << " + CallText(*req));
  OnRPCReq handler = router_.Get(req->Action());
  if (!handler) {
    req->RetError(std::string(ERR_UNSUPPORTED));
    return;
  }
  try {
    handler(req);
  } catch (...) {
    engine::LogError(std::string("RPC处理发生异常 ") + What(std::current_exception()));
  }
}

// ---------------------------------------------------------------------------------------------
// Outgoing requests

RPCReqPtr WsClient::MakeReq(std::string action, JObjectPtr param, OnRPCResp cb) {
  return std::make_shared<RPCReq>(++nowReqID, std::move(action), std::move(param), std::move(cb));
}

void WsClient::Req(std::string action, JObjectPtr param, OnRPCResp cb) {
  reqQueue.push_back(MakeReq(std::move(action), std::move(param), std::move(cb)));
  CheckQueue();
}

void WsClient::Push(std::string action, JObjectPtr param) {
  reqQueue.push_back(MakeReq(std::move(action), std::move(param), {}));
  CheckQueue();
}

void WsClient::ReqNow(std::string action, JObjectPtr param, OnRPCResp cb) {
  Send(MakeReq(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::PushNow(std::string action, JObjectPtr param) {
  Send(MakeReq(std::move(action), std::move(param), {}));
}

// Iterative: a request that fails at once delivers its error, whose callback checks the queue
// again; that second check only marks another round here, so a long queue that fails while
// offline doesn't recurse once per request.
void WsClient::CheckQueue() {
  if (checkingQueue_) {
    queueAgain_ = true;
    return;
  }
  checkingQueue_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{checkingQueue_};
  do {
    queueAgain_ = false;
    while (sendingReq.empty() && !reqQueue.empty()) {
      RPCReqPtr req = std::move(reqQueue.front());
      reqQueue.pop_front();
      Send(req);
      if (req->NeedResp()) break;
    }
  } while (queueAgain_);
}

void WsClient::Send(const RPCReqPtr& req) {
  if (req->NeedResp()) {
    req->StartTime = Now();
    sendingReq[req->ID()] = req;
  }
  if (IsConnected()) {
    if (!req->NeedResp() && WriteLog) engine::LogInfo("[WS] >> " + CallText(*req));
    if (SendFrame(req->ToJson())) return;
    if (req->NeedResp()) Deliver(RPCResp::NetError(req, std::string(ERR_OFFLINE)));
    return;
  }
  if (req->NeedResp()) Deliver(RPCResp::NetError(req, std::string(ERR_OFFLINE)));
  if (!userClosed_) Connect();
}

bool WsClient::SendFrame(const JObjectPtr& frame) {
  if (!IsConnected() || !socket->transport) return false;
  std::string text;
  try {
    text = WriteFrame(frame, EncryptKey, EncryptIV);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[WS] a frame can't be enciphered: ") + e.what());
    return false;
  }
  socket->transport->Send(std::move(text));
  return true;
}

void WsClient::Deliver(const RPCResp& resp) {
  const RPCReqPtr& req = resp.Req();
  sendingReq.erase(req->ID());
  if (!req->NeedResp()) return;
  if (WriteLog) {
    std::string line = "[WS] >> " + CallText(*req) + ReplyText(resp);
    resp.Success() ? engine::LogInfo(line) : engine::LogError(line);
  }
  try {
    req->OnResp(resp);
  } catch (...) {
    engine::LogError(std::string("RPC回调发生异常 ") + What(std::current_exception()));
  }
  CheckQueue();
}

}  // namespace QPlugin::RPC
