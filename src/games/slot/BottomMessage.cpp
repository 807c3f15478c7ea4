/*
 * Shows one message at a time as a picture, for two kinds with numbers beside it. SetKind stores
 * the choice and asks the owner to redraw; Draw later turns the kind into pictures. The doubled
 * win is read from the math at drawing time, while FLineWin and FLineNumber must be set
 * beforehand.
 */
#include "games/slot/BottomMessage.h"

#include <string>

#include "games/slot/Objects.h"
#include "math/BaseMath.h"

namespace slot {

namespace {
// Same order as picture_names but not as TBottomMessageKind: bmDouble is 1 and piDouble is 2, so
// Draw maps one to the other by cases.
enum Picture { piInfo, piTakeRisk, piDouble, piAttendant, piPrizeLine, piQuote };
constexpr std::string_view picture_names[] = {"Info", "TakeRisk", "Double", "CllAtndt", "PrzLine", "Quote"};
}  // namespace

// The layout is kept by reference and read again in Draw, so it must outlive the bar.
TBottomMessage::TBottomMessage(TGameModule* module, TBaseMath* math, std::string_view prefix,
                               const BottomMessageLayout& layout)
    : FMath(math), layout_(layout) {
    const std::string folder = std::string(prefix) + "\\Graphics\\BotMess\\";
    for (size_t i = 0; i < FPictures.size(); ++i) {
        FPictures[i] = std::make_unique<TDXBitmap>(module);
        FPictures[i]->SetFileName(folder + std::string(picture_names[i]) + ".bmp");
    }
    FSmallDigits = std::make_unique<TDigitFont>(module);
    FSmallDigits->SetFileName(std::string(prefix) + "\\Fonts\\BotMes.bmp");
    FSmallDigits->FAlignment = TDigitFont::faLeft;
    FDoubleDigits = std::make_unique<TDigitFont>(module);
    FDoubleDigits->SetFileName(std::string(prefix) + "\\Fonts\\DoubleTo.bmp");
    FDoubleDigits->FAlignment = TDigitFont::faCentre;
    if (!layout.frame.empty()) {
        FFrame = NewPicture(module, folder + std::string(layout.frame) + ".bmp", true);
    }
}

void TBottomMessage::SetKind(uint8_t kind) {
    FKind = kind;
    if (OnChange) OnChange();
}

void TBottomMessage::Draw() {
    auto show = [this](int picture, Point at) {
        TDXBitmap& p = *FPictures[static_cast<size_t>(picture)];
        p.X = at.x;
        p.Y = at.y;
        p.Draw();
    };
    if (FFrame) {
        FFrame->X = layout_.frame_at.x;
        FFrame->Y = layout_.frame_at.y;
        FFrame->Draw();
    }
    switch (FKind) {
        case bmInfo: show(piInfo, layout_.picture); break;
        case bmTakeRisk: show(piTakeRisk, layout_.picture); break;
        case bmCallAttendant: show(piAttendant, layout_.picture); break;
        case bmDouble:
            show(piDouble, layout_.picture);
            // Widened before doubling: 1,500,000,000 gives 3,000,000,000, more than a signed
            // 32-bit number holds.
            FDoubleDigits->DrawNumber(layout_.doubled.x, layout_.doubled.y, static_cast<int64_t>(FMath->FWin) * 2);
            // The quote starts from the number's right edge, so the number is drawn first: edge
            // 300 and gap 4 put it at 304.
            show(piQuote, {FDoubleDigits->FRight + layout_.quote_gap, layout_.quote_y});
            break;
        case bmPrizeLine:
            show(piPrizeLine, layout_.picture);
            FSmallDigits->DrawNumber(layout_.line_win.x, layout_.line_win.y, FLineWin);
            FSmallDigits->DrawNumber(layout_.line_number.x, layout_.line_number.y, FLineNumber);
            break;
        // A kind added by a derived bar gets the frame alone here.
        default: break;
    }
}

}  // namespace slot
