#include "net/SocketConnect.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/rx/Unit.h"
#include "foundation/QmDebugger.h"
#include "foundation/SocketExtention.h"
#include "net/EventCenter.h"
#include "net/GameRows.h"
#include "net/QMGameEvent.h"
#include "net/ServerAddressPolicy.h"
#include "protocol/LengthPrefix.h"

std::string SocketConnect::HOST_ADDRESS;
uint16_t SocketConnect::PORT = DEFAULT_PORT;

namespace {
std::string FirstBytes(std::string_view body) {
    std::string hex;
    char cell[4];
    for (size_t i = 0; i < body.size() && i < 16; ++i) {
        std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(body[i]));
        hex += cell;
    }
    if (!hex.empty()) hex.pop_back();
    return hex;
}

// The field number of the first tag, which names the payload kind of a Response that failed to parse.
int FirstTagNumber(std::string_view body) {
    uint64_t tag = 0;
    for (size_t i = 0, shift = 0; i < body.size() && i < 10 && shift < 64; ++i, shift += 7) {
        tag |= static_cast<uint64_t>(static_cast<unsigned char>(body[i]) & 0x7F) << shift;
        if (!(static_cast<unsigned char>(body[i]) & 0x80)) return static_cast<int>(tag >> 3);
    }
    return 0;
}

// A varint at `at`, moving `at` past it; false when the body ends first or it runs past five bytes.
bool ReadSmallVarint(std::string_view body, size_t& at, uint64_t& value) {
    value = 0;
    for (size_t shift = 0; at < body.size() && shift < 35; shift += 7) {
        const auto byte = static_cast<unsigned char>(body[at++]);
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;
}

// The field number of a body that is one length-delimited field and nothing else, as a payload is; else 0.
int SolePayloadNumber(std::string_view body) {
    size_t at = 0;
    uint64_t tag = 0, length = 0;
    constexpr uint64_t LengthDelimited = 2;
    if (!ReadSmallVarint(body, at, tag) || (tag & 7) != LengthDelimited) return 0;
    if (!ReadSmallVarint(body, at, length) || length != body.size() - at) return 0;
    return static_cast<int>(tag >> 3);
}

const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}
}  // namespace

SocketConnect::SocketConnect() {
    GameRows::RegisterGameRows(_table, *this);
}

SocketConnect::~SocketConnect() {
    *_alive = false;
    Shutdown();
}

size_t SocketConnect::PendingSize() const {
    // Asked after every message: the size each change under the lock leaves, without taking the lock.
    return _dataBuff.PublishedSize();
}

std::shared_ptr<QMTCPClient> SocketConnect::Client() const {
    std::lock_guard lock(_clientMutex);
    return _tcpClient;
}

void SocketConnect::ForgetClient(const std::shared_ptr<QMTCPClient>& client) {
    std::lock_guard lock(_clientMutex);
    if (_tcpClient == client) _tcpClient.reset();
}

bool SocketConnect::EndConnection(ConnectionId id, bool dropPending) {
    {
        std::lock_guard lock(dataBuffLock);
        if (!IsCurrent(id)) return false;
        _isConnected = false;
        if (dropPending) {
            // What arrived before the loss belongs to a session that is over.
            _dataBuff.Clear();
            _nFlag = 0;
        }
    }
    _spaceFreed.notify_all();
    return true;
}

void SocketConnect::StartToConnect(const std::string& ip) {
    if (_isConnected) return;
    StopThreads();  // what a lost connection left behind
    _currentAddress = ip.empty() ? HOST_ADDRESS : ip;
    QmDebugger::Log("StartToConnect");
    if (engine::Scene* s = scene()) _dispatcher = s->dispatcher();
    ConnectionId id;
    {
        // A remainder of the previous connection would be read as the start of this one's stream.
        std::lock_guard lock(dataBuffLock);
        _dataBuff.Clear();
        _nFlag = 0;
        id = ++_connectionId;
    }
    _table.ForgetLast();
    try {
        // Never a lookup of an empty name: that would ask the resolver for whatever it makes of it.
        if (_currentAddress.empty()) throw std::runtime_error("no game server is configured");
        // A typed HOST:PORT carries its own port; a bare host uses this connection's.
        auto target = ServerAddressPolicy::Parse(_currentAddress);
        if (!target) throw std::runtime_error("the server address reads as no HOST[:PORT]");
        auto client = std::make_shared<QMTCPClient>(target->Host, target->Port ? target->Port : Port(),
                                                    _connectTimeout);
        client->SetReceiveBufferSize(RECEIVE_BUFFER_SIZE);
        {
            std::lock_guard lock(_clientMutex);
            _tcpClient = client;
        }
        {
            // Connected before the first read, so no completion can find the flag still false.
            std::lock_guard lock(dataBuffLock);
            _isConnected = true;
        }
        _connectFailed = false;
        _reader = std::thread(&SocketConnect::ReaderLoop, this, client, id);
    } catch (const std::exception& e) {
        QmDebugger::LogWarning(std::string("StartToConnect Exception : ") + e.what());
        _isConnected = false;
        _connectFailed = true;
    }
    QmDebugger::Log(std::string("StartToConnect after RunClient _isConnected : ") + TrueFalse(_isConnected));
}

void SocketConnect::SendMessage(const Request& message) {
    const ConnectionId id = _connectionId;
    if (!_isConnected) {
        RaiseConnectionError(id);
        return;
    }
    std::string body;
    if (!message.SerializeToString(&body) || body.size() > protocol::kMaxMessageLength) {
        QmDebugger::Log("SendMessage Error : the request could not be serialised");
        RaiseConnectionError(id);
        return;
    }
    std::vector<uint8_t> frame;
    frame.reserve(body.size() + protocol::kMaxLengthPrefixBytes);
    protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
    frame.insert(frame.end(), body.begin(), body.end());

    const auto deadline = QMTCPClient::Clock::now() + _sendDeadline;
    const std::shared_ptr<QMTCPClient> client = Client();
    QMTCPClient::WriteResult result;
    {
        std::unique_lock lock(_sendMutex, std::defer_lock);
        if (!lock.try_lock_until(deadline)) {
            result = {QMTCPClient::WriteStatus::TimedOut,
                      "another send held the socket for the whole send deadline"};
        } else if (!client) {
            result = {QMTCPClient::WriteStatus::Failed, "there is no connection"};
        } else {
            result = client->WriteAll(frame.data(), frame.size(), deadline);
        }
    }
    if (result.status == QMTCPClient::WriteStatus::Written) return;
    QmDebugger::Log("SendMessage Error : " + result.error);
    if (result.status == QMTCPClient::WriteStatus::TimedOut) {
        // A peer that takes nothing would hold every sender, the frame loop among them: end it here.
        if (EndConnection(id, false)) {
            if (client) {
                client->Dispose();  // wakes the reader and any other sender
                ForgetClient(client);
            }
            RaiseConnectionError(id);
        }
        return;
    }
    RaiseConnectionError(id);
}

void SocketConnect::StartToDisconnect() {
    {
        std::lock_guard lock(dataBuffLock);
        _isConnected = false;
    }
    _spaceFreed.notify_all();
    // Shut down before joining, and without the send lock: a sender stuck on a peer that reads nothing
    // fails at once instead of holding the disconnect up. The closed client is kept.
    if (std::shared_ptr<QMTCPClient> client = Client()) client->Dispose();
    StopThreads();
}

void SocketConnect::Shutdown() {
    StartToDisconnect();
}

void SocketConnect::StopThreads() {
    if (_reader.joinable()) _reader.join();
    StopKeepAlive();
}

void SocketConnect::StopKeepAlive() {
    {
        std::lock_guard lock(_keepAliveMutex);
        _stopKeepAlive = true;
    }
    _keepAliveWake.notify_all();
    if (_threadCheckConnectTask.joinable()) _threadCheckConnectTask.join();
    std::lock_guard lock(_keepAliveMutex);
    _stopKeepAlive = false;
}

void SocketConnect::RunThreadToCheckConnect() {
    StopKeepAlive();  // one keep-alive at most
    if (!_dispatcher) {
        if (engine::Scene* s = scene()) _dispatcher = s->dispatcher();
    }
    _threadCheckConnectTask = std::thread(&SocketConnect::KeepAliveLoop, this, _connectionId.load());
}

void SocketConnect::KeepAliveLoop(ConnectionId id) {
    std::unique_lock lock(_keepAliveMutex);
    while (IsCurrent(id)) {
        if (_keepAliveWake.wait_for(lock, _timeOutForCheckConnection, [this] { return _stopKeepAlive; })) {
            QmDebugger::LogWarning(std::string("ThreadAbortException stopped and status of connecting : ") +
                                   TrueFalse(_isConnected));
            return;
        }
        if (!IsCurrent(id) || !_dispatcher) return;
        // The bus is main-thread only; the ping's listener sends from there.
        _dispatcher->Post([this, alive = _alive, id] {
            if (*alive && IsCurrent(id))
                EventCenter::Broadcast(QMGameEvent::GAME_SEND_PING_PONG, engine::rx::Unit{});
        });
    }
}

void SocketConnect::ReaderLoop(std::shared_ptr<QMTCPClient> client, ConnectionId id) {
    std::vector<uint8_t>& buffer = _readBuffer;  // one reader at a time: StartToConnect joins the last
    for (;;) {
        size_t room;
        {
            // At the cap the reader waits and TCP holds the rest; the dispatcher frees space.
            std::unique_lock lock(dataBuffLock);
            ++_readersParked;
            _spaceFreed.wait(lock, [&] { return _dataBuff.Size() < _maxPendingBytes || !IsCurrent(id); });
            --_readersParked;
            if (!IsCurrent(id)) return;
            room = std::min(buffer.size(), _maxPendingBytes - _dataBuff.Size());
        }
        const long n = client->Read(buffer.data(), room);
        const int readError = errno;
        if (n > 0) {
            std::lock_guard lock(dataBuffLock);
            if (!IsCurrent(id)) return;  // disconnected meanwhile: the read is ignored
            _dataBuff.Append(buffer.data(), static_cast<size_t>(n));
            continue;
        }
        if (!IsCurrent(id) || client->IsDead()) return;
        if (n < 0) {
            QmDebugger::Log(std::string("SendMessage Error : ") + std::strerror(readError));
            {
                std::lock_guard lock(dataBuffLock);
                _dataBuff.Clear();
                _nFlag = 0;
            }
            _spaceFreed.notify_all();
        }
        if (Utils::SocketExtention::IsConnected(client->Socket())) continue;
        if (EndConnection(id, true)) {
            ForgetClient(client);
            QmDebugger::LogWarning("Client disconnected !");
            RaiseConnectionError(id);
        }
        return;
    }
}

void SocketConnect::ReceiveBytes(const uint8_t* data, size_t size) {
    std::lock_guard lock(dataBuffLock);
    _dataBuff.Append(data, size);
}

void SocketConnect::RaiseConnectionError(ConnectionId id) {
    ConnectionId reported = _reportedId;
    do {
        if (reported >= id) return;
    } while (!_reportedId.compare_exchange_weak(reported, id));
    if (engine::IsMainThread()) {
        EventCenter::Broadcast(QMGameEvent::GAME_ERROR, GAME_ERROR_CONNECTION);
        return;
    }
    if (!_dispatcher) {
        // Nothing can show it, but the loss must not pass unrecorded.
        QmDebugger::LogError("Connection error 6 raised off the main thread with no scene to show it");
        return;
    }
    _dispatcher->Post([this, alive = _alive, id] {
        if (*alive && _connectionId == id)
            EventCenter::Broadcast(QMGameEvent::GAME_ERROR, GAME_ERROR_CONNECTION);
    });
}

void SocketConnect::Drop(std::string_view why, size_t length, std::string_view head) {
    ++_droppedMessages;
    QmDebugger::LogWarning("Show exception handler socket : " + std::string(why) + " (length " +
                           std::to_string(length) + ", first bytes " + FirstBytes(head) + ")");
}

void SocketConnect::OnFramingError(std::string_view why) {
    QmDebugger::LogWarning("Show exception handler socket : " + std::string(why));
    {
        std::lock_guard lock(dataBuffLock);
        _dataBuff.Clear();
        _nFlag = 0;
    }
    // After a bad length nothing later in the stream can be trusted.
    const bool wasConnected = _isConnected;
    StartToDisconnect();
    if (wasConnected) RaiseConnectionError(_connectionId);
}

SocketConnect::Kept* SocketConnect::KeptFor(std::string_view body) {
    const int kind = SolePayloadNumber(body);
    if (kind <= 0 || kind > MAX_KEPT_KIND || body.size() > MAX_KEPT_BODY) return nullptr;
    const auto index = static_cast<size_t>(kind);
    if (index >= _kept.size()) _kept.resize(index + 1);
    Kept& kept = _kept[index];
    if (!kept.message) {
        kept.field = Response::descriptor()->FindFieldByNumber(kind);
        // A number this client does not know is parsed into the call's block, as a large answer is.
        if (!kept.field || kept.field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
            return nullptr;
        kept.message = std::make_unique<Response>();
    }
    // The body is that one field alone, so a parse into the emptied payload merges into it and into
    // nothing else: as good as a parse into a new message, with the payload's parts, lists and texts
    // parsed into again rather than made anew.
    if (kept.payload) {
        kept.payload->Clear();
    } else {
        kept.message->Clear();
    }
    return &kept;
}

bool SocketConnect::Kept::Parse(std::string_view body) {
    const bool ok = message->ParseFrom<google::protobuf::MessageLite::kMerge>(
        google::protobuf::StringPiece(body.data(), body.size()));
    if (!ok) {
        payload = nullptr;  // what a failed parse left is cleared whole next time
    } else if (!payload) {
        payload = message->GetReflection()->MutableMessage(message.get(), field);
    }
    return ok;
}

void SocketConnect::DispatchPending() {
    if (_nFlag >= SKIP_COUNT) _nFlag = 0;
    if (PendingSize() == 0) return;
    if (++_nFlag > 9) return;
    // A room's traffic is a few small kinds over and over: each kind is parsed into a message kept for it,
    // which allocates nothing once its parts have been made. The rest (large answers, kinds this client
    // does not know, whatever a handler dispatches again) is parsed into one message carved from a block on
    // the stack, dropped with it at once; a message that needed more than the block gives the rest back
    // before the next one.
    const bool nested = _dispatching;
    _dispatching = true;
    struct Done {
        bool& flag;
        bool was;
        ~Done() { flag = was; }
    } done{_dispatching, nested};
    alignas(std::max_align_t) std::array<char, 4096> firstBlock;
    std::optional<google::protobuf::Arena> arena;
    Response* spare = nullptr;
    for (;;) {
        if (arena && arena->SpaceAllocated() > firstBlock.size()) {
            arena->Reset();
            spare = nullptr;
        }
        enum class Cut { Nothing, Message, Unparsable, FramingError } cut = Cut::Nothing;
        std::string error;  // what was wrong with the framing
        Response* parsed = nullptr;
        // Enough of the message to name it in the log if its handling fails, taken while it lies in the
        // buffer.
        size_t length = 0;
        std::array<char, 16> head{};
        size_t headSize = 0;
        // The bytes, only for the kinds that compare with the message before them.
        std::string encoded;
        bool wakeReader = false;
        {
            std::lock_guard lock(dataBuffLock);
            auto view = _dataBuff.View();
            protocol::LengthPrefix prefix = protocol::ReadLengthPrefix(view);
            if (prefix.status == protocol::PrefixStatus::Malformed) {
                cut = Cut::FramingError;
                error = "malformed length prefix";
            } else if (prefix.status == protocol::PrefixStatus::Complete &&
                       (prefix.length > _maxFrameLength ||
                        prefix.prefixBytes + prefix.length > _maxPendingBytes)) {
                // A frame larger than the pending cap could never be completed.
                cut = Cut::FramingError;
                error = "frame of " + std::to_string(prefix.length) + " bytes is over the limit";
            } else if (prefix.status == protocol::PrefixStatus::Complete &&
                       prefix.prefixBytes + prefix.length <= view.size()) {
                // Parsed where it lies: a copy of every body would cost as much as the parse. The parse is
                // short and bounded by the frame limit; the handling runs outside the lock.
                const std::string_view body(reinterpret_cast<const char*>(view.data() + prefix.prefixBytes),
                                            prefix.length);
                length = body.size();
                headSize = std::min(body.size(), head.size());
                std::memcpy(head.data(), body.data(), headSize);
                bool ok = false;
                if (Kept* kept = nested ? nullptr : KeptFor(body)) {
                    parsed = kept->message.get();
                    ok = kept->Parse(body);
                } else {
                    if (!arena) arena.emplace(firstBlock.data(), firstBlock.size());
                    if (!spare) spare = google::protobuf::Arena::CreateMessage<Response>(&*arena);
                    parsed = spare;
                    ok = spare->ParseFromArray(body.data(), static_cast<int>(body.size()));
                }
                if (!ok) {
                    cut = Cut::Unparsable;
                    error =
                        "Response failed to parse (first field " + std::to_string(FirstTagNumber(body)) + ")";
                } else {
                    cut = Cut::Message;
                    if (ResponseDispatchTable::ComparesWithLast(parsed->payload_case())) encoded.assign(body);
                }
                _dataBuff.Consume(prefix.prefixBytes + prefix.length);
                if (_dataBuff.Empty()) _nFlag = 0;
                // Only a reader parked at the cap waits for the space.
                wakeReader = _readersParked > 0;
            }
        }
        if (cut == Cut::FramingError) {
            OnFramingError(error);
            return;
        }
        if (wakeReader) _spaceFreed.notify_all();
        if (cut == Cut::Unparsable) {
            Drop(error, length, std::string_view(head.data(), headSize));
        } else if (cut == Cut::Message) {
            try {
                _table.Dispatch(*parsed, encoded);
            } catch (const std::exception& e) {
                const auto* row = _table.Find(parsed->payload_case());
                Drop(std::string(row ? row->name : "response") + " (kind " +
                         std::to_string(static_cast<int>(parsed->payload_case())) + ") failed: " + e.what(),
                     length, std::string_view(head.data(), headSize));
            }
        }
        if (PendingSize() == 0) return;
        if (++_nFlag > 9) return;
    }
}
