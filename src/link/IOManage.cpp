#include "link/IOManage.h"

#include <algorithm>
#include <cstring>

#include "engine/Application.h"
#include "engine/Errors.h"

namespace {

// A payload shorter than its type calls for raises here instead of being read past its end.
uint8_t At(const std::vector<uint8_t>& payload, size_t i) {
    CheckIndex(static_cast<long long>(i), static_cast<long long>(payload.size()), "controller message byte");
    return payload[i];
}

// Low byte first whatever the host's byte order: 258 is stored as 02 01 00 00. The shifts work on
// the unsigned value, so negative amounts keep their bit pattern.
void PutLe32(uint8_t* p, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// Each byte is widened to 32 unsigned bits before its shift; a plain int could not hold a top byte
// of 0x80 or more. FF FF FF FF comes back as -1.
int32_t GetLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Copies a reply's bytes into a fixed buffer; a reply longer than the buffer is malformed.
void CopyReply(const uint8_t* from, size_t size, uint8_t* to, size_t capacity) {
    if (size > capacity) {
        throw ERangeError("controller reply of " + std::to_string(size) + " data bytes is longer than " +
                          std::to_string(capacity));
    }
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (size > 0) std::memcpy(to, from, size);
}

}  // namespace

TIOManager::TIOManager(TGameModule* owner, bool strict, const udplink::TLinkSettings& settings)
    : TDXObject(owner), FStrict(strict), settings_(settings) {
    // The handler holds a bare this, so Release has to clear it before the object goes away.
    DXApplication->OnClose = [this] { SayGoodbye(); };
    try {
        Start();
    } catch (...) {
        // No destructor runs for an object whose constructor failed: nothing may keep pointing at it.
        Release();
        // The caller sees the original exception; the members already built are destroyed as it
        // leaves the constructor.
        throw;
    }
}

void TIOManager::Start() {
    FConnectionFailed = false;
    FMemoryWriteFailed = false;
    FVariables = std::make_unique<TCommonVariables>();

    FPollTimer = std::make_unique<TTimer>(nullptr);
    FPollTimer->FInterval = poll_interval_ticks;
    FPollTimer->OnTimer = [this](TTimer* sender) { Poll(sender); };
    FPollTimer->SetEnabled(true);

    FPacket =
        std::make_unique<TUDPPacket>(FStrict, settings_, [] { return DXApplication->Platform().NowUs(); });
    FPacket->OnReceive = [this](uint16_t type, const std::vector<uint8_t>& payload, bool is_reply,
                                uint8_t seq,
                                uint8_t /*attempt*/) { DispatchMessage(type, payload, is_reply, seq); };
    FPacket->OnStateChange = [this](uint8_t new_state, uint8_t old_state) {
        LinkStateChanged(new_state, old_state);
    };
    FPacket->Open();
    watch_id_ =
        DXApplication->Platform().Watch(platform::WatchedFd{FPacket->Fd(), [this] { FPacket->DoUDPRead(); }});
    FRetryCheckTimer = std::make_unique<TTimer>(nullptr);
    FRetryCheckTimer->FInterval = 1;
    FRetryCheckTimer->OnTimer = [this](TTimer*) { FPacket->CheckRetryTimer(); };
    FRetryCheckTimer->SetEnabled(true);

    FKeepAliveTimer = std::make_unique<TTimer>(nullptr);
    FKeepAliveTimer->FInterval = keep_alive_interval_ticks;
    FKeepAliveTimer->OnTimer = [this](TTimer* sender) { KeepAlive(sender); };
    FKeepAliveTimer->SetEnabled(true);

    FQueueHead = 0;
    FQueueCount = 0;
    FReady = true;
    FLastCreditSeq = -1;
    FLastCreditAmount = 0;
    Discover();
}

// Shared by the failed constructor and the destructor. It does nothing when the application object
// is already gone, and a watch id of 0 means that no watch is installed.
void TIOManager::Release() {
    if (DXApplication == nullptr) return;
    DXApplication->OnClose = nullptr;
    if (watch_id_ != 0) DXApplication->Platform().Unwatch(watch_id_);
    watch_id_ = 0;
}

TIOManager::~TIOManager() { Release(); }

// --- waiting -------------------------------------------------------------------------------------

void TIOManager::WaitIdle() {
    // Returns on success and on failure alike: the loop ends as soon as the state is not
    // psWaiting, so callers who care must look at FLinkState themselves.
    platform::Platform& platform = DXApplication->Platform();
    while (FPacket->FLinkState == psWaiting) {
        DXApplication->ProcessMessages();
        FPacket->CheckRetryTimer();
        // Messages or the retry check may just have ended the wait; without this second look the
        // loop would go to sleep with nothing left to wait for.
        if (FPacket->FLinkState != psWaiting) break;
        // Sleeps no longer than the next retry is due, so a silent controller still leads to
        // retransmission and in the end to failure.
        platform.WaitForIo(FPacket->RetryDueUs());
    }
}

// The first wait lets an earlier message finish, and only then is the length cleared; the other
// way round, that message's late reply could be taken for this one's. A length of 0 afterwards
// means that no reply data came.
void TIOManager::SendAndWait(uint16_t type, const std::vector<uint8_t>& payload) {
    WaitIdle();
    FReplyLength = 0;
    FPacket->SendMessage(type, payload, false, 0);
    WaitIdle();
}

// --- start-up ------------------------------------------------------------------------------------

void TIOManager::Discover() {
    WaitIdle();
    FReplyLength = 0;
    FPacket->FHost = settings_.controller_address;
    FPacket->FAddresseePort = settings_.controller_port;
    // Set before the hello goes out and cleared after the wait, so only a reply arriving in
    // between can fix the controller's address. Later keep-alive hellos leave it alone.
    discovering_ = true;
    discovered_ = false;
    FPacket->SendMessage(mtHello, {}, false, 0);
    WaitIdle();
    discovering_ = false;
    if (discovered_) {
        FPacket->FHost = discovered_host_;
        FPacket->FAddresseePort = discovered_port_;
        // From now on only the controller, at its address and port, may talk to the terminal.
        FPacket->AcceptOnly(discovered_host_, discovered_port_);
    }
    // Nothing is thrown here: in strict mode the failure is flagged and the next Poll raises it.
    if (FPacket->FLinkState == psFailed) ConnectionLost();
}

void TIOManager::Register(int32_t local_index, const std::vector<uint8_t>& game_ids) {
    if (local_index > max_local_index) {
        throw EGameError("LocalIndex must be less or equal " + std::to_string(max_local_index) +
                         ", check INI file settings.");
    }
    // The index travels as a byte less one, so 0 would go out as 255.
    if (local_index < 1) throw ERangeError("LocalIndex " + std::to_string(local_index) + " is below 1");
    FLocalIndex = local_index;
    std::vector<uint8_t> payload;
    payload.reserve(game_ids.size() + 1);
    // Counted from 0 on the wire: terminals 1 to 25 send 0 to 24.
    payload.push_back(static_cast<uint8_t>(local_index - 1));
    payload.insert(payload.end(), game_ids.begin(), game_ids.end());
    SendAndWait(mtRegister, payload);
    // An Escape during the wait has said goodbye meanwhile (its answer is the last reply now) and
    // the program is ending: there is no registration left to check.
    if (DXApplication->Terminated()) return;
    if (FPacket->FLinkState == psFailed) ConnectionLost();
    // Only an answer of exactly three bytes counts as accepted. A failed link ends here too, as
    // its state is not psIdle, so registration raises even when strict is off.
    if (FPacket->FLinkState != psIdle || FReplyLength != 3) {
        throw EGameError("Can not registry, check INI file settings.");
    }
}

// --- meter blocks and memory ---------------------------------------------------------------------

void TIOManager::SetBlockCount(int32_t n) {
    // The limit is one more than the capacity because this is a count, not an index: 50 is
    // allowed, 51 raises.
    CheckIndex(n, block_capacity + 1, "meter block count");
    // Clears only newly added cells, so SetBlock for these must come after this call. Going from
    // 20 to 17 touches nothing; going back to 20 clears cells 17 to 19.
    for (int32_t i = FBlockCount; i < n; ++i) FBlocks[i] = nullptr;
    FBlockCount = n;
}

// Checked against the capacity, not the current count: a cell at or above FBlockCount is kept but
// neither loaded nor saved.
void TIOManager::SetBlock(int32_t index, int32_t* cell) {
    CheckIndex(index, block_capacity, "meter block");
    FBlocks[index] = cell;
}

int32_t* TIOManager::GetBlock(int32_t index) const {
    CheckIndex(index, block_capacity, "meter block");
    return FBlocks[index];
}

void TIOManager::LoadMemory() {
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(loading_);
    const int32_t total = 4 * FBlockCount;
    for (int32_t offset = 0; offset < total; offset += chunk_bytes) {
        const int32_t chunk = std::min(chunk_bytes, total - offset);
        read_reply_ = false;
        SendAndWait(mtReadMemory, {static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8),
                                   static_cast<uint8_t>(chunk), static_cast<uint8_t>(chunk >> 8)});
        if (FPacket->FLinkState == psIdle &&
            (!read_reply_ || FReplyAddress != offset || FReplyLength != chunk)) {
            throw EGameError("Memory read operation failed");
        }
        if (FReplyLength > 0) {
            CheckIndex(FReplyAddress + FReplyLength - 1, memory_size, "controller memory");
            std::memcpy(FMemory + FReplyAddress, FReplyData, static_cast<size_t>(FReplyLength));
        }
    }
    for (int32_t i = 0; i < FBlockCount; ++i) {
        if (FBlocks[i] != nullptr) *FBlocks[i] = GetLe32(FMemory + 4 * static_cast<size_t>(i));
    }
    ReadInfo();
}

void TIOManager::ReadInfo() {
    for (const uint16_t type : {mtInfoText1, mtInfoText2, mtInfoBytes}) {
        SendAndWait(type, {});
        // After a failed link the length counts as 0, so the texts and bytes end up empty instead
        // of taking over what an earlier reply left in the buffer.
        const bool answered = FPacket->FLinkState == psIdle;
        const int32_t length = answered ? FReplyLength : 0;
        const char* text = reinterpret_cast<const char*>(FReplyData);
        if (type == mtInfoText1) {
            FInfoText1.assign(text, static_cast<size_t>(length));
        } else if (type == mtInfoText2) {
            FInfoText2.assign(text, static_cast<size_t>(length));
        } else {
            // A reply may hold up to 100 bytes but only 32 are kept; the rest is dropped without
            // an error.
            FInfoBytesLength = std::min<int32_t>(length, sizeof FInfoBytes);
            std::memcpy(FInfoBytes, FReplyData, static_cast<size_t>(FInfoBytesLength));
        }
    }
}

void TIOManager::SaveMemory() {
    for (int32_t i = 0; i < FBlockCount; ++i) {
        // Blocks without a cell keep the bytes already in the image, so they are written back
        // unchanged.
        if (FBlocks[i] != nullptr) PutLe32(FMemory + 4 * static_cast<size_t>(i), *FBlocks[i]);
    }
    const int32_t total = 4 * FBlockCount;
    for (int32_t offset = 0; offset < total; offset += chunk_bytes) {
        // Each entry carries its own copy of its chunk, so cells that change while it waits do not
        // alter it; the next save queues the new values.
        TQueuedMessage message;
        message.Type = mtWriteMemory;
        message.Address = offset;
        message.Length = std::min(chunk_bytes, total - offset);
        std::memcpy(message.Data, FMemory + offset, static_cast<size_t>(message.Length));
        Enqueue(message);
    }
}

// The amount travels as four bytes, low byte first: 500 is F4 01 00 00. Address stays unused, as
// SendQueued puts it only before memory writes.
void TIOManager::SendPayout(int32_t amount) {
    TQueuedMessage message;
    message.Type = mtPayout;
    message.Length = 4;
    PutLe32(message.Data, amount);
    Enqueue(message);
}

// --- the send queue ------------------------------------------------------------------------------

const TQueuedMessage& TIOManager::QueueEntry(int32_t i) const {
    CheckIndex(i, FQueueCount, "send queue entry");
    // Counts on from the head and wraps at the end of the ring: with the head at 198, entry 3 is
    // in slot 1.
    return FQueue[(FQueueHead + i) % queue_capacity];
}

void TIOManager::Enqueue(const TQueuedMessage& message) {
    if (FQueueCount >= queue_capacity - 1) {
        // Full. A newer image of a range still waiting to be written makes the older one useless:
        // it takes its place when only writes of other ranges stand after it.
        if (message.Type == mtWriteMemory) {
            for (int32_t i = FQueueCount - 1; i >= 0; --i) {
                TQueuedMessage& pending = FQueue[(FQueueHead + i) % queue_capacity];
                if (pending.Type != mtWriteMemory) break;
                if (pending.Address == message.Address && pending.Length == message.Length) {
                    pending = message;
                    ++writes_asked_;
                    return;
                }
                const bool overlaps = pending.Address < message.Address + message.Length &&
                                      message.Address < pending.Address + pending.Length;
                if (overlaps) break;
            }
        }
        // Anything else would be lost: stop talking and end the program while the controller
        // still holds the last acknowledged image.
        FQueueOverflow = true;
        Disable();
        throw EGameError("Controller send queue overflow");
    }
    FQueue[(FQueueHead + FQueueCount) % queue_capacity] = message;
    ++FQueueCount;
    if (message.Type == mtWriteMemory) {
        ++writes_queued_;
        ++writes_asked_;
    }
}

// The entry leaves the queue before it is sent, so QueueCount does not include the message in
// flight. On an empty queue the argument is left untouched.
bool TIOManager::Dequeue(TQueuedMessage& message) {
    if (FQueueCount <= 0) return false;
    message = FQueue[FQueueHead];
    FQueueHead = (FQueueHead + 1) % queue_capacity;
    FQueueCount = std::max(0, FQueueCount - 1);
    return true;
}

void TIOManager::SendQueued(const TQueuedMessage& message) {
    const bool addressed = message.Type == mtWriteMemory || message.Type == 18;
    // Memory writes start with their address, low byte first, so address 100 is 64 00; other types
    // send their data alone.
    const size_t prefix = addressed ? 2 : 0;
    // Keeps an out-of-range Length from reading beyond the 100-byte Data array.
    const auto length = static_cast<size_t>(std::clamp<int32_t>(message.Length, 0, chunk_bytes));
    std::vector<uint8_t> payload(prefix + length);
    if (addressed) {
        payload[0] = static_cast<uint8_t>(message.Address);
        payload[1] = static_cast<uint8_t>(message.Address >> 8);
    }
    if (length > 0) std::memcpy(payload.data() + prefix, message.Data, length);
    FPacket->SendMessage(static_cast<uint16_t>(message.Type), payload, false, 0);
}

void TIOManager::Poll(TTimer* /*sender*/) {
    ++FPollCount;
    // The count passes 100 on the 101st poll, so one poll in 101 queues a save.
    if (FPollCount > polls_per_save) {
        SaveMemory();
        FPollCount = 0;
    }
    // Link failures are raised here, from the timer, and not inside the packet layer's callbacks
    // where they are noticed. An overflow raises whether strict is set or not.
    if (FConnectionFailed && FStrict) throw EGameError("Network controller connection failed");
    if (FMemoryWriteFailed && FStrict) throw EGameError("Memory write operation failed");
    if (FQueueOverflow) throw EGameError("Controller send queue overflow");
    // One queued message is in flight at a time: FReady waits for a reply to the last one, and
    // psIdle holds back while the packet layer is waiting or has failed.
    if (FReady && FQueueCount > 0 && FPacket->FLinkState == psIdle) {
        FReady = false;
        TQueuedMessage message;
        Dequeue(message);
        SendQueued(message);
    }
}

// Queued instead of sent at once, so the hello takes its turn behind pending writes and cannot
// collide with a message still waiting for its reply.
void TIOManager::KeepAlive(TTimer* /*sender*/) {
    FKeepAliveTimer->SetEnabled(true);
    TQueuedMessage message;
    message.Type = mtHello;
    Enqueue(message);
}

void TIOManager::SayGoodbye() {
    try {
        // Blocks until the controller answers or the link gives up, so quitting is held up no
        // longer than one failure time.
        SendAndWait(mtGoodbye, {static_cast<uint8_t>(FLocalIndex - 1)});
    } catch (const platform::SocketError&) {
        // The program is ending: a goodbye the network refuses is one the controller never gets,
        // as if it had not been answered. Raised, it would keep the operator from quitting.
    }
}

uint64_t TIOManager::ForeignDropped() const { return FPacket->FForeignDropped; }

// --- incoming messages ---------------------------------------------------------------------------

void TIOManager::DispatchMessage(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply,
                                 uint8_t seq) {
    if (is_reply) {
        DispatchReply(type, payload, seq);
    } else {
        DispatchRequest(type, payload, seq);
    }
}

void TIOManager::DispatchRequest(uint16_t type, const std::vector<uint8_t>& payload, uint8_t seq) {
    const auto wire_index = static_cast<uint8_t>(FLocalIndex - 1);
    switch (type) {
        case mtPing8:
        case mtPing9:
        case mtNotice28:
        case mtPayout:
            FPacket->SendMessage(type, {}, true, seq);
            break;
        case mtSystem: {
            const uint8_t command = At(payload, 0);
            // Answer first: command 1 ends the program.
            FPacket->SendMessage(type, {wire_index}, true, seq);
            if ((command == 0 || command == 1) && OnSystemCommand) OnSystemCommand(command);
            break;
        }
        case mtCreditIn: {
            if (At(payload, 0) == wire_index) {
                int32_t amount = At(payload, 1) + 256 * At(payload, 2);
                // A copy of the last credit is a duplicate whatever its attempt byte: the network
                // may deliver one transmission twice, or the first one after the retransmission.
                // The 7-bit sequence comes round after 127 other requests: a "copy" of the last
                // credit that comes later than any retransmission could is a new credit.
                const uint64_t now_ms = DXApplication->Platform().NowMs();
                const bool duplicate = seq == FLastCreditSeq && amount == FLastCreditAmount &&
                                       now_ms - last_credit_ms_ <= credit_retransmission_window_ms;
                // With no mathematics object attached yet (start-up) the credit would be lost while
                // the controller counts it delivered; during a memory load it would go to the
                // previous object and save cells not loaded yet over the controller's meters. It
                // stays unanswered and unrecorded, so the controller's retransmission brings it again.
                // A duplicate is confirmed all the same: its credit was counted.
                if (!duplicate && amount > 0 && (!OnCreditIn || loading_)) return;
                if (duplicate) {
                    amount = 0;  // the retransmission of a credit already counted
                } else {
                    FLastCreditSeq = seq;
                    FLastCreditAmount = amount;
                    last_credit_ms_ = now_ms;
                }
                if (amount > 0 && OnCreditIn) {
                    const uint64_t asked = writes_asked_;
                    OnCreditIn(amount, payload);
                    // A write taken into one already queued (a full queue) is stored with it, so
                    // the answer waits for every write queued so far.
                    if (writes_asked_ != asked) {
                        // Answered once the meter image holding it is stored: a link that fails
                        // before then leaves the credit undelivered in the controller's eyes, not
                        // confirmed and missing from its memory.
                        credit_answer_due_ = 1;
                        credit_answer_seq_ = seq;
                        credit_answer_after_ = writes_queued_;
                        break;
                    }
                } else if (duplicate && credit_answer_due_ > 0 && seq == credit_answer_seq_) {
                    ++credit_answer_due_;  // every copy gets its answer with the store
                    break;
                }
            }
            // Acknowledged only once counted, so a credit the controller sees confirmed is never lost.
            FPacket->SendMessage(type, {}, true, seq);
            break;
        }
        case mtCashOutRequest:
            if (At(payload, 0) == wire_index) {
                // As a credit-in: a payout now would save cells not loaded yet.
                if (loading_) return;
                if (OnCashOutRequest) OnCashOutRequest(wire_index);
            }
            FPacket->SendMessage(type, {}, true, seq);
            break;
        default:
            break;  // not a request this terminal answers
    }
}

void TIOManager::DispatchReply(uint16_t type, const std::vector<uint8_t>& payload, uint8_t seq) {
    if (discovering_ && !discovered_ && seq == FPacket->FLastSeq) {
        discovered_ = true;
        discovered_host_ = FPacket->FPeerIP;
        discovered_port_ = FPacket->FPeerPort;
    }
    switch (type) {
        case 0:
        case 14:
        case 17:
        case 34: {
            if (payload.size() < 2) throw ERangeError("memory-read reply without its address");
            CopyReply(payload.data() + 2, payload.size() - 2, FReplyData, sizeof FReplyData);
            FReplyAddress = payload[0] | (payload[1] << 8);
            FReplyLength = static_cast<int32_t>(payload.size() - 2);
            read_reply_ = true;
            break;
        }
        case 1:
        case 13:
        case 18:
            FReady = true;
            if (At(payload, 0) == 0) {
                MemoryWriteFailed();
            } else if (type == mtWriteMemory) {
                ++writes_stored_;
                for (; credit_answer_due_ > 0 && writes_stored_ >= credit_answer_after_; --credit_answer_due_)
                    FPacket->SendMessage(mtCreditIn, {}, true, credit_answer_seq_);
            }
            break;
        default:
            FReady = true;
            CopyReply(payload.data(), payload.size(), FReplyData, sizeof FReplyData);
            FReplyLength = static_cast<int32_t>(payload.size());
            break;
    }
}

// --- link failures -------------------------------------------------------------------------------

void TIOManager::LinkStateChanged(uint8_t new_state, uint8_t /*old_state*/) {
    if (new_state == psFailed) ConnectionLost();
}

// Called from the state change and again by Discover and Register; repeating it is harmless
// because it only sets flags. Without strict a lost link is ignored and the packet layer stays
// enabled.
void TIOManager::ConnectionLost() {
    if (!FStrict) return;
    FConnectionFailed = true;
    Disable();
}

// Unlike a lost link, a refused write disables the packet layer even without strict, though Poll
// raises it only in strict mode.
void TIOManager::MemoryWriteFailed() {
    FMemoryWriteFailed = true;
    Disable();
}

// Nothing in this class sets the flag back, so once disabled the link stays so for the life of
// this object.
void TIOManager::Disable() { FPacket->FEnabled = false; }
