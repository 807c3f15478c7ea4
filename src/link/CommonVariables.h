// The shared variables record: money, meters, settings and the current lines and bet, handed from
// one module to the next. The IO manager creates and owns the single instance.
#pragma once

#include <cstdint>

struct TCommonVariables {
    int32_t FHighBetIndex = 0;      // meter cell 11
    int32_t FPercentIndex = 0;      // meter cell 10
    int32_t FCredit = 0;            // meter cell 2
    int32_t FTotalWon = 0;          // meter cell 3
    int32_t FTotalBet = 0;          // meter cell 4
    int32_t FTotalIn = 0;           // meter cell 0
    int32_t FTotalOut = 0;          // meter cell 1
    int32_t FCountedIn = 0;         // meter cell 6
    int32_t FCountedOut = 0;        // meter cell 7
    int32_t FPendingWin = 0;        // meter cell 5
    int32_t FCreditLimitIndex = 0;  // meter cell 8
    int32_t FDoubleLimitIndex = 0;  // meter cell 9
    int32_t FGameBytes = 0;         // meter cell 16
    int32_t FGameValues[3] = {};    // meter cells 13, 14, 15
    int32_t FDenomIndex = 0;
    // Written and read by the game modules.
    int32_t FLines = 0;
    int32_t FBet = 0;
};
