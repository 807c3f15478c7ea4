// The message types of the controller link, shared by the terminal and the controller emulator.
#pragma once

#include <cstdint>

// Message types of the controller link.
enum TMessageType : uint16_t {
    mtReadMemory = 0,
    mtWriteMemory = 1,
    mtRegister = 2,
    mtInfoText1 = 3,
    mtInfoText2 = 5,
    mtPing8 = 8,
    mtPing9 = 9,
    mtHello = 10,
    mtSystem = 11,
    mtInfoBytes = 15,
    mtGoodbye = 26,
    mtCreditIn = 27,
    mtNotice28 = 28,
    mtCashOutRequest = 30,
    mtPayout = 31,
};
