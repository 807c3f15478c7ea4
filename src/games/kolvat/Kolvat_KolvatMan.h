// The man at the desk below game 0's reels: he leafs through papers, now and then raises a camera
// and takes a photograph with a flash, and a pipe on the left lets off steam from time to time.
// Pure decoration on its own timers and random choices; the game resets him when a spin starts and
// draws him in every frame. Each of his frames fires OnFrame (the game redraws).
#pragma once

#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Kolvat {

class TKolvatMan {
  public:
    static constexpr int32_t wait_ticks = 160, steam_ticks = 500;

    // Registers the pictures in the game's module, starts the papers and the steam timer.
    explicit TKolvatMan(TGameModule* module);

    // Stops the papers, the photograph and the wait, and starts the papers again.
    void Reset();
    // Steam (while it puffs), body, head and, at the photograph's flash frame, both flashes.
    void Draw();

    // The head frame shown over papers frame f, and over photograph frame f.
    static int32_t PapersHead(int32_t f);
    static int32_t PhotoHead(int32_t f);

    std::unique_ptr<TDXAnim> FPapers;
    std::unique_ptr<TDXAnim> FPhoto;
    int32_t FPaperRepeats = 0;
    std::unique_ptr<TTimer> FWaitTimer;
    std::unique_ptr<TDXBitmap> FLeftFlash;
    std::unique_ptr<TDXBitmap> FRightFlash;
    std::unique_ptr<TDXAnim> FPapersHead;
    std::unique_ptr<TDXAnim> FPhotoHead;
    std::unique_ptr<TDXAnim> FSteam;
    std::unique_ptr<TTimer> FSteamTimer;
    std::function<void()> OnFrame;

    static constexpr int32_t flash_frame = 4;

  private:
    void StartPapers();
    void PapersEnded();
    void PhotoEnded();
};

}  // namespace Kolvat
