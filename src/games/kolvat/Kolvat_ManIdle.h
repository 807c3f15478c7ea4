// Game 0's man idling beside a choice, as he does in the double-up and in the bonus: he leans in to
// the choice two or three times, scratches his head (five runs), lowers his hand and rests 500
// ticks before he starts again. Three animations of one folder, drawn at one place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/DXCore.h"

namespace Kolvat {

class TManIdle {
  public:
    static constexpr int32_t rest_ticks = 500;

    // Registers folder + "Scratch.bmp" (5 frames), "ScrtchBk.bmp" (3) and "Select.bmp" (6), all at
    // interval 8, transparent, drawn at (x, y); every frame fires OnFrame.
    TManIdle(TGameModule* module, const std::string& folder, int32_t x, int32_t y);

    // Starts the cycle from its beginning: the select animation forward, 2 or 3 leans in.
    void Start();
    // Stops every animation and the rest; the man is drawn still (select frame 0).
    void Stop();
    bool Running() const { return running_; }
    // Whichever animation plays, or the still man (select frame 0) when none does.
    void Draw();

    std::unique_ptr<TDXAnim> FScratch;
    std::unique_ptr<TDXAnim> FScratchBack;
    std::unique_ptr<TDXAnim> FSelect;
    std::unique_ptr<TTimer> FRestTimer;
    int32_t FRepeats = 0;      // leans in still to come
    int32_t FScratchPass = 0;  // scratch runs ended
    std::function<void()> OnFrame;

  private:
    void SelectEnded();
    void ScratchEnded();
    bool running_ = false;
};

}  // namespace Kolvat
