// The bottom message bar of a slot screen (also drawn by the double-up): one message at a time,
// drawn by its owner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/DXCore.h"
#include "games/slot/SlotConfig.h"

class TBaseMath;

namespace slot {

enum TBottomMessageKind : uint8_t {
    bmInfo = 0,
    bmDouble = 1,
    bmTakeRisk = 2,
    bmCallAttendant = 3,
    bmPrizeLine = 4,
};

class TBottomMessage {
  public:
    // Registers prefix\Graphics\BotMess\*.bmp (the layout's frame too, when it names one) and the
    // fonts prefix\Fonts\BotMes.bmp, DoubleTo.bmp.
    TBottomMessage(TGameModule* module, TBaseMath* math, std::string_view prefix, const BottomMessageLayout& layout);
    virtual ~TBottomMessage() = default;
    TBottomMessage(const TBottomMessage&) = delete;
    TBottomMessage& operator=(const TBottomMessage&) = delete;

    // Chooses the message; OnChange fires on every call (the owner redraws), changed or not. A
    // game's own bar may add kinds of its own.
    virtual void SetKind(uint8_t kind);
    uint8_t Kind() const { return FKind; }
    // Draws the message onto the back buffer; a kind without a message draws nothing.
    virtual void Draw();

    TBaseMath* FMath = nullptr;
    uint8_t FKind = bmInfo;
    int32_t FLineWin = 0;
    int32_t FLineNumber = 0;
    // The owner's redraw request; also raised when a message changes by itself (a blink).
    std::function<void()> OnChange;

    // Info, TakeRisk, Double, CllAtndt, PrzLine, Quote.
    std::array<std::unique_ptr<TDXBitmap>, 6> FPictures;
    std::unique_ptr<TDigitFont> FSmallDigits;
    std::unique_ptr<TDigitFont> FDoubleDigits;
    std::unique_ptr<TDXBitmap> FFrame;  // none unless the layout names a frame

  protected:
    const BottomMessageLayout& layout_;
};

}  // namespace slot
