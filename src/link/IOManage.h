// The terminal's single connection to the network controller: finds the controller, registers the
// terminal and its games, mirrors the meter cells into the controller's memory through a send
// queue, turns the controller's credit-in, cash-out and system requests into events, reports
// payouts, and ends the program with a fixed message when the controller stops answering.
//
// Everything runs on the main thread. Synchronous requests (discovery, registration, the memory
// load, the info requests, goodbye) pump the application's messages while they wait, which
// delivers keys and datagrams but never runs a tick; a wait lasts at most the packet layer's
// two-second failure time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects.h"
#include "link/CommonVariables.h"
#include "link/LinkSettings.h"
#include "link/MessageTypes.h"
#include "link/UDPPacket.h"

// One entry of the send queue.
struct TQueuedMessage {
    int32_t Type = 0;
    int32_t Address = 0;  // types 1 and 18 only
    int32_t Length = 0;   // 0..100
    uint8_t Data[100] = {};
};

class TIOManager : public TDXObject {
  public:
    static constexpr int32_t queue_capacity = 200;  // at most queue_capacity - 1 pending
    static constexpr int32_t block_capacity = 50;
    static constexpr int32_t memory_size = 32768;
    static constexpr int32_t chunk_bytes = 100;
    static constexpr int32_t max_local_index = 25;
    static constexpr int32_t poll_interval_ticks = 2;
    static constexpr int32_t keep_alive_interval_ticks = 6000;
    static constexpr int32_t polls_per_save = 100;
    // How long after a credit-in its retransmission may still arrive (the controller retransmits
    // once, about a second later); a repeat of sequence and amount after that is a new credit.
    static constexpr uint64_t credit_retransmission_window_ms = 5000;

    // Installs SayGoodbye as the application's OnClose, creates the shared variables, the poll and
    // keep-alive timers and the packet layer (socket on settings' local side, port picked by the
    // system), then discovers the controller at settings.controller_address:controller_port.
    // strict: link failures end the program (always true in the terminal). Needs DXApplication.
    // Raises platform::SocketError when the socket cannot be opened or a send fails.
    TIOManager(TGameModule* owner, bool strict, const udplink::TLinkSettings& settings = {});
    ~TIOManager() override;

    // Registers the terminal: local_index 1..25 (above 25 raises "LocalIndex must be less or
    // equal 25, check INI file settings.") and the ids 0..8 of the games present, in id order.
    // Raises "Can not registry, check INI file settings." when the controller does not accept it.
    void Register(int32_t local_index, const std::vector<uint8_t>& game_ids);

    // The meter cells mirrored into the controller's memory: block i is bytes 4i..4i+3. N and the
    // indexes are 0..50 and 0..49 (ERangeError otherwise); SetBlockCount clears the cells from the
    // old count up to N - 1. A cell must live as long as it is declared.
    void SetBlockCount(int32_t n);
    void SetBlock(int32_t index, int32_t* cell);
    int32_t* GetBlock(int32_t index) const;
    int32_t BlockCount() const { return FBlockCount; }

    // Reads the declared blocks from the controller's memory (in chunks of at most 100 bytes) into
    // the cells, then the info texts and bytes. Synchronous. A chunk left unanswered keeps the
    // cells as they are (the link has failed and the next poll ends the program); an answer that
    // is not the chunk asked for (short, another address, another type of reply) raises EGameError
    // "Memory read operation failed", because cells filled with zeros or shifted bytes would be
    // saved over the controller's meters.
    void LoadMemory();
    // Copies the cells into the memory image and queues the whole image for writing.
    void SaveMemory();
    // Queues a payout report of amount credits.
    void SendPayout(int32_t amount);
    // The quit hook: tells the controller the terminal leaves and waits for its answer.
    void SayGoodbye();

    // Credit-in for this terminal (duplicates already dropped): the amount and the whole payload.
    // When the handler saves the meters, the controller's request is answered once that image is
    // stored (a copy of the last credit within the retransmission window, whatever its attempt
    // byte, is a duplicate).
    std::function<void(int32_t amount, const std::vector<uint8_t>& payload)> OnCreditIn;
    // The controller asks this terminal to pay out; the argument is the wire index (LocalIndex - 1).
    std::function<void(int32_t terminal_index)> OnCashOutRequest;
    // System command 0 (minimise) or 1 (end the program).
    std::function<void(uint8_t command)> OnSystemCommand;

    TCommonVariables& Variables() { return *FVariables; }
    TUDPPacket& Packet() { return *FPacket; }
    // Pending entries of the send queue.
    int32_t QueueCount() const { return FQueueCount; }
    const TQueuedMessage& QueueEntry(int32_t i) const;  // i-th pending entry, 0 the oldest
    // Datagrams dropped because they did not come from the controller's address and port.
    uint64_t ForeignDropped() const;

    int32_t FLocalIndex = 0;
    std::string FInfoText1, FInfoText2;
    bool FConnectionFailed = false;
    bool FMemoryWriteFailed = false;
    TQueuedMessage FQueue[queue_capacity];
    int32_t FQueueHead = 0;
    int32_t FQueueCount = 0;
    bool FReady = true;
    int32_t FReplyAddress = 0;
    int32_t FReplyLength = 0;
    std::unique_ptr<TCommonVariables> FVariables;
    uint8_t FReplyData[100] = {};
    uint8_t FMemory[memory_size] = {};
    int32_t* FBlocks[block_capacity] = {};
    int32_t FBlockCount = 0;
    uint8_t FInfoBytes[32] = {};
    int32_t FInfoBytesLength = 0;
    int32_t FLastCreditSeq = -1;
    int32_t FLastCreditAmount = 0;
    bool FStrict = true;
    int32_t FPollCount = 0;
    std::unique_ptr<TUDPPacket> FPacket;
    std::unique_ptr<TTimer> FPollTimer;
    std::unique_ptr<TTimer> FKeepAliveTimer;
    // Fires the packet layer's retry timer between waits (every tick).
    std::unique_ptr<TTimer> FRetryCheckTimer;
    // A request could not be queued: the program ends at the next poll.
    bool FQueueOverflow = false;

  private:
    void Start();
    void Release();
    void Discover();
    void ReadInfo();
    void Poll(TTimer* sender);
    void KeepAlive(TTimer* sender);
    void Enqueue(const TQueuedMessage& message);
    bool Dequeue(TQueuedMessage& message);
    void SendQueued(const TQueuedMessage& message);
    void WaitIdle();
    void SendAndWait(uint16_t type, const std::vector<uint8_t>& payload);
    void DispatchMessage(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply, uint8_t seq);
    void DispatchRequest(uint16_t type, const std::vector<uint8_t>& payload, uint8_t seq);
    void DispatchReply(uint16_t type, const std::vector<uint8_t>& payload, uint8_t seq);
    void LinkStateChanged(uint8_t new_state, uint8_t old_state);
    void ConnectionLost();
    void MemoryWriteFailed();
    void Disable();

    udplink::TLinkSettings settings_;
    int watch_id_ = 0;
    // A memory load is running: the declared cells do not hold the controller's values yet, and the
    // money handlers still belong to the mathematics object attached before.
    bool loading_ = false;
    // The last reply was a memory-read reply (it set FReplyAddress and FReplyLength).
    bool read_reply_ = false;
    // Meter writes queued and stored (acknowledged with a status other than 0) so far, and the
    // credit-in whose answers (one per copy received) wait until the write queued with it is stored.
    uint64_t writes_queued_ = 0;
    uint64_t writes_stored_ = 0;
    // Meter images asked to be written: queued, or taken into a write already queued.
    uint64_t writes_asked_ = 0;
    int credit_answer_due_ = 0;
    uint8_t credit_answer_seq_ = 0;
    uint64_t credit_answer_after_ = 0;
    // Discovery: the source of the answer that acknowledged the hello.
    bool discovering_ = false;
    bool discovered_ = false;
    std::string discovered_host_;
    int32_t discovered_port_ = 0;
    // When the last credit-in was counted (platform clock).
    uint64_t last_credit_ms_ = 0;
};
