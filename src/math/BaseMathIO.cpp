// TBaseMath's side of the controller link: the meter cells mirrored through the IO manager, the
// shared variables record and the payout report.
#include "link/CommonVariables.h"
#include "link/IOManage.h"
#include "math/BaseMath.h"

namespace {
constexpr int game_counter_cell = 12;
}

void TBaseMath::DeclareCells() {
    FIO->SetBlockCount(meter_cell_count);
    for (int i = 0; i < meter_cell_count; ++i) FIO->SetBlock(i, &MeterCell(i));
}

void TBaseMath::ConnectIO() {
    if (FIO == nullptr) return;
    DeclareCells();
    FIO->LoadMemory();
    FIO->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) { CreditIn(amount); };
    FIO->OnCashOutRequest = [this](int32_t index) { CashOutRequest(index); };
}

bool TBaseMath::Attached() const {
    return FIO != nullptr && FIO->BlockCount() > 0 && FIO->GetBlock(0) == &FTotalIn;
}

TBaseMath::~TBaseMath() {
    // Objects normally live as long as the program; one that goes earlier must not leave the IO
    // manager pointing at its cells or calling into it.
    if (Attached()) {
        FIO->SetBlockCount(0);
        FIO->OnCreditIn = nullptr;
        FIO->OnCashOutRequest = nullptr;
    }
}

void TBaseMath::AttachIO() {
    if (FIO == nullptr) return;
    // Cell 12 is not carried by the shared record. Only the object attached before this one holds
    // its latest value (the one the controller's memory mirrors), so take it over before this
    // object's cells are declared; otherwise a stale start-up copy would overwrite it.
    if (FIO->BlockCount() > game_counter_cell) {
        const int32_t* previous = FIO->GetBlock(game_counter_cell);
        if (previous != nullptr) FGameCounter = *previous;
    }
    DeclareCells();
    FIO->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) { CreditIn(amount); };
    FIO->OnCashOutRequest = [this](int32_t index) { CashOutRequest(index); };
    Save();
}

TCommonVariables* TBaseMath::Variables() const {
    if (FVariablesOverride != nullptr) return FVariablesOverride;
    return FIO != nullptr ? &FIO->Variables() : nullptr;
}

// Calls copy(record field, cell) for every cell the shared record carries (all but cell 12) and
// for the denomination index.
template <class TCopy>
void TBaseMath::ForEachCarried(TCommonVariables& v, TCopy copy) {
    copy(v.FHighBetIndex, FHighBetIndex);
    copy(v.FPercentIndex, FPercentIndex);
    copy(v.FCredit, FCredit);
    copy(v.FTotalWon, FTotalWon);
    copy(v.FTotalBet, FTotalBet);
    copy(v.FTotalIn, FTotalIn);
    copy(v.FTotalOut, FTotalOut);
    copy(v.FCountedIn, FCountedIn);
    copy(v.FCountedOut, FCountedOut);
    copy(v.FPendingWin, FPendingWin);
    copy(v.FCreditLimitIndex, FCreditLimitIndex);
    copy(v.FDoubleLimitIndex, FDoubleLimitIndex);
    copy(v.FGameBytes, FGameBytes);
    for (int k = 0; k < 3; ++k) copy(v.FGameValues[k], FGameValues[static_cast<size_t>(k)]);
    copy(v.FDenomIndex, FDenomIndex);
}

void TBaseMath::StoreVariables() {
    if (TCommonVariables* v = Variables())
        ForEachCarried(*v, [](int32_t& field, int32_t& cell) { field = cell; });
}

void TBaseMath::LoadVariables() {
    if (TCommonVariables* v = Variables())
        ForEachCarried(*v, [](int32_t& field, int32_t& cell) { cell = field; });
}

void TBaseMath::SaveToController() { FIO->SaveMemory(); }

void TBaseMath::Payout() {
    if (FIO != nullptr) FIO->SendPayout(FCredit);
    math::MeterAdd(FTotalOut, FCredit);
    math::MeterAdd(FCountedOut, FCredit);
    FCredit = 0;
    Save();
}
