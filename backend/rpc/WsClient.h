// The remote-call client over one WebSocket connection (JSON text frames): requests that want a
// reply ("Req"), one-way messages ("Push"), replies ("Resp"), keep-alive pings ("Ping"/"Pong")
// and the server's order to leave ("Kill"). Both sides may call the other; the server's
// requests go to the handlers of the Router by their "Module.Method" action.
//
// Queued requests (Req, Push) go out one waiting request at a time: a request that wants a
// reply holds back everything queued after it until its reply, or its error, is delivered.
// ReqNow and PushNow go out at once. Ids grow for the life of the client and are never reused.
// A request sent while there is no open connection fails at once with ERR_OFFLINE and starts a
// connection; every request waiting when the connection closes fails with ERR_OFFLINE; one
// without a reply for REQ_TIMEOUT seconds fails with ERR_TIMEOUT (all three marked IsNetErr).
//
// The connection: a connect that doesn't open within CONNECT_TIMEOUT seconds is given up; an
// open connection that hears nothing for PING_TIMEOUT seconds (from the opening, then from the
// last frame) is closed. After a close the client reconnects, while enabled and AutoReconnect
// is set, after RECON_INTERVAL seconds for the first RECON_TRY attempts since the last
// successful opening, then every RECON_INTERVAL2 seconds. Close() is the user's: it stays
// closed (nothing reconnects, no request starts a connection) until the next Connect().
// Disabling the component closes it and forgets the attempts; a bad address disables it.
//
// Times are real seconds of the World's clock (the injected clock in tests). The connection's
// I/O runs on a thread of its own; its events are posted to the World's main-thread queue, and
// everything here, callbacks and handlers included, runs on the main thread.
//
// The traffic log (WriteLog) names each call's action and id and the sizes of its parameters
// and result, never their contents. Frames are plain JSON text unless EncryptKey and EncryptIV
// are both set (AES, Base64 on the wire; both sides must use the same key and IV).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/rpc/RPCFrame.h"
#include "backend/rpc/RPCReq.h"
#include "backend/rpc/RPCResp.h"
#include "backend/rpc/RPCRouter.h"
#include "backend/rpc/WsTransport.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QPlugin::RPC {

class WsClient : public engine::Component {
 public:
  static constexpr double PING_INTERVAL = 1;
  static constexpr double PING_TIMEOUT = 30;
  static constexpr double REQ_TIMEOUT = 30;
  static constexpr double RECON_INTERVAL = 1;
  static constexpr int RECON_TRY = 30;
  static constexpr double RECON_INTERVAL2 = 30;
  static constexpr double CONNECT_TIMEOUT = 10;
  static constexpr std::string_view ERR_OFFLINE = "与服务器的连接已断开";
  static constexpr std::string_view ERR_TIMEOUT = "请求超时";
  static constexpr std::string_view ERR_UNSUPPORTED = "RPC请求不支持";

  // A new object "WsClient", kept across scene loads, holding a client.
  static WsClient* Create();

  WsClient();
  ~WsClient() override;
  WsClient(const WsClient&) = delete;
  WsClient& operator=(const WsClient&) = delete;

  std::string URL;  // "ws://..." only
  std::string EncryptKey;
  std::string EncryptIV;
  bool AutoReconnect = true;
  bool AutoPing = true;
  bool WriteLog = true;

  engine::Event<> OnConnected;
  engine::Event<> OnClosed;
  engine::Event<const std::string&> OnServerKill;

  int Ping = 0;  // round trip of the last pong, milliseconds

  RPCRouter& Router() { return router_; }

  void Connect();
  void Close();
  bool IsConnected() const;

  void Req(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void Push(std::string action, Data::Json::JObjectPtr param = nullptr);
  void ReqNow(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void PushNow(std::string action, Data::Json::JObjectPtr param = nullptr);

  // For diagnostics and tests.
  int ConnTry() const { return connTry; }
  int NowReqID() const { return nowReqID; }
  size_t QueuedCount() const { return reqQueue.size(); }
  size_t WaitingCount() const { return sendingReq.size(); }
  bool ReconnectScheduled() const;

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Connection;
  using ConnectionPtr = std::shared_ptr<Connection>;

  double Now() const;
  RPCReqPtr MakeReq(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void CheckQueue();
  void Send(const RPCReqPtr& req);
  bool SendFrame(const Data::Json::JObjectPtr& frame);
  void Deliver(const RPCResp& resp);
  void CloseSocket();
  void ScheduleConnect(double delay);
  void CancelScheduledConnect();

  void HandleOpened(const ConnectionPtr& conn);
  void HandleMessage(const ConnectionPtr& conn, const std::string& text);
  void HandleClosed(const ConnectionPtr& conn, WsCloseReason reason);
  void Dispatch(const ConnectionPtr& conn, const Data::Json::JObjectPtr& frame, FrameType type);
  void ServeRequest(const ConnectionPtr& conn, const Data::Json::JObjectPtr& frame,
                    bool wantsReply);

  RPCRouter router_;
  std::deque<RPCReqPtr> reqQueue;
  std::map<int, RPCReqPtr> sendingReq;
  ConnectionPtr socket;
  int nowReqID = 0;
  int connTry = 0;
  double lastPing = 0;
  double lastRecv = 0;
  bool userClosed_ = false;
  bool checkingQueue_ = false;
  bool queueAgain_ = false;
  // Every live transport, the closed ones until their thread has ended. Owned here alone, so
  // that no I/O thread outlives the client.
  std::vector<std::unique_ptr<WsTransport>> transports_;
  // Reads as none once the client is gone: what posted events check before they run.
  std::shared_ptr<WsClient*> self_;
};

}  // namespace QPlugin::RPC
