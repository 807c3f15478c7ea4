// Game 5's bottom message bar: the template's, with two information pictures that take turns and
// a message of its own, the super key with its parts, whose newest part blinks.
#pragma once

#include <cstdint>
#include <memory>

#include "games/slot/BottomMessage.h"

namespace Fendor {

enum : uint8_t { bmSuperKey = 5 };

class TBottomMessage final : public slot::TBottomMessage {
  public:
    static constexpr int32_t key_blink_ticks = 15, key_frames = 10;

    // Registers BotMess\Info1.bmp and Info2.bmp in place of Info.bmp, and BotMess\SuperKey.bmp.
    TBottomMessage(TGameModule* module, TBaseMath* math, const slot::BottomMessageLayout& layout);

    // bmInfo turns to the other information picture (the first one shown is Info2); bmSuperKey
    // starts the blink of the key's newest part.
    void SetKind(uint8_t kind) override;
    void Draw() override;

    // The key picture's frame for n parts: n, or n - 1 while the newest part is hidden (never below
    // 0); from 10 parts on always 9.
    static int32_t KeyFrame(int32_t parts, bool blink);

    int32_t FInfoIndex = 0;
    bool FKeyBlink = false;
    std::unique_ptr<TDXBitmap> FInfo2;
    std::unique_ptr<TDXAnim> FSuperKey;
    std::unique_ptr<TTimer> FKeyBlinkTimer;
    int FAddPartSound = -1;  // the sound bank's AddPart (the game sets it)

  private:
    void KeyBlinkTimer();
};

}  // namespace Fendor
