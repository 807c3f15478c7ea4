/*
 * Adds to the template's message bar a second information picture and a blinking key. SetKind
 * picks the message, a one-shot timer that starts itself again turns FKeyBlink over and reports
 * through OnChange, and Draw shows the result, leaving other kinds to the template.
 */
#include "games/fendor/Fendor_BotMessage.h"

#include <algorithm>
#include <string>

#include "games/fendor/Fendor_Draw.h"
#include "games/slot/Objects.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"

namespace Fendor {

namespace {
constexpr const char* folder = "Fendor\\Graphics\\BotMess\\";
}

TBottomMessage::TBottomMessage(TGameModule* module, TBaseMath* math, const slot::BottomMessageLayout& layout)
    : slot::TBottomMessage(module, math, "Fendor", layout) {
    FPictures[slot::bmInfo]->SetFileName(std::string(folder) + "Info1.bmp");
    FInfo2 = slot::NewPicture(module, std::string(folder) + "Info2.bmp", false);
    FSuperKey = slot::NewAnim(module, std::string(folder) + "SuperKey.bmp", key_frames, 1, false);
    FKeyBlinkTimer = slot::OneShot(module, key_blink_ticks, [this] { KeyBlinkTimer(); });
}

void TBottomMessage::SetKind(uint8_t kind) {
    if (kind == slot::bmInfo) FInfoIndex = 1 - FInfoIndex;
    if (kind == bmSuperKey) FKeyBlinkTimer->SetEnabled(true);
    slot::TBottomMessage::SetKind(kind);
}

// Another kind ends the blinking, as the timer is then not started again. The sound comes when the
// hidden part is about to reappear, and is left out from 9 parts on.
void TBottomMessage::KeyBlinkTimer() {
    if (FKind == bmSuperKey) {
        const bool full = FMath->FGameCounter > 8;
        if (FKeyBlink && !full) slot::TSoundTable::Play(FAddPartSound);
        FKeyBlinkTimer->SetEnabled(true);
    }
    FKeyBlink = !FKeyBlink;
    if (OnChange) OnChange();
}

// With 4 parts the frame changes between 4 and 3; with 10 it stays 9.
int32_t TBottomMessage::KeyFrame(int32_t parts, bool blink) {
    if (parts >= key_frames) return key_frames - 1;
    return std::max(blink ? parts - 1 : parts, 0);
}

void TBottomMessage::Draw() {
    if (FKind == slot::bmInfo && FInfoIndex == 1) {
        DrawAt(*FInfo2, layout_.picture.x, layout_.picture.y);
        return;
    }
    if (FKind == bmSuperKey) {
        PutFrame(*FSuperKey, KeyFrame(FMath->FGameCounter, FKeyBlink), layout_.picture.x, layout_.picture.y);
        return;
    }
    slot::TBottomMessage::Draw();
}

}  // namespace Fendor
