/*
 * Moves the reels of a slot screen and draws them. LoadResult plants the result further up each
 * strip and sets the shift counts; SpinStep then advances each reel through StepReel once per
 * tick, and the counts bring the planted symbols into the visible rows. The caller passes the
 * speed SpinStep returns into the next call, which is how the slowdown builds up. Entry 0 of a
 * strip lies just above the visible part, so visible row r is entry r + 1.
 */
#include "games/slot/Reels.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>

#include "math/Random.h"

namespace slot {

// For example, phase 30, 20 pixels and amplitude 0.88 give 0.4998 * 20 * 0.88 = 8.8, so 9.
int32_t BounceOffset(int32_t phase_degrees, int32_t pixels, double amplitude) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int32_t>(std::nearbyint(std::sin(phase_degrees * 6.28 / 360.0) * pixels * amplitude));
}

TLine::TLine(int index, TDXBitmap* reel_picture) : FIndex(index), FReelPicture(reel_picture) {}

void TLine::Shift() {
    const uint8_t last = FStrip[strip_size - 1];
    // Runs from the end down so that each entry is read before it is overwritten.
    for (int i = strip_size - 1; i > 0; --i) FStrip[static_cast<size_t>(i)] = FStrip[static_cast<size_t>(i - 1)];
    FStrip[0] = last;
}

void TLine::StopMotion() {
    FShiftsLeft = 0;
    FSpeed = 0;
    FPosition = 0;
    FPhase = 0;
    FAmplitude = 0;
}

void TLine::Draw(const ReelGeometry& g, const std::vector<std::unique_ptr<TDXBitmap>>& symbols) const {
    SDL_Surface* work = FReelPicture->Graphic();
    if (work) {
        SDL_Rect all{0, 0, g.work_w, g.work_h};
        SDL_FillRect(work, &all, SDL_MapRGB(work->format, 128, 128, 128));
        // Entry 0 starts one cell above the picture and slides in as FPosition grows: with cell_h
        // 100 and FPosition 30 the four symbols lie at -70, 30, 130 and 230.
        for (int k = 0; k < 4; ++k) {
            const int symbol = FStrip[static_cast<size_t>(k)];
            CheckIndex(symbol, static_cast<long long>(symbols.size()), "reel symbol");
            const TDXBitmap& picture = *symbols[static_cast<size_t>(symbol)];
            picture.FImages.Draw(work, 0, FPosition + (k - 1) * g.cell_h);
        }
        FReelPicture->Restore();
    }
    FReelPicture->X = g.x0 + g.dx * FIndex;
    FReelPicture->Y = g.y;
    FReelPicture->Draw();
}

TReelSet::TReelSet(const SlotConfig& config, std::array<TDXBitmap*, math::reel_count> reel_pictures)
    : config_(config) {
    for (int j = 0; j < math::reel_count; ++j) {
        reels_.emplace_back(j, reel_pictures[static_cast<size_t>(j)]);
        for (uint8_t& s : reels_.back().FStrip) s = static_cast<uint8_t>(Random(config.reels.symbols));
    }
}

TLine& TReelSet::Reel(int j) {
    CheckIndex(j, math::reel_count, "reel");
    return reels_[static_cast<size_t>(j)];
}

void TReelSet::LoadResult(const TScreen& screen, int32_t speed) {
    const ReelMotion& m = config_.motion;
    for (int j = 0; j < math::reel_count; ++j) {
        TLine& reel = reels_[static_cast<size_t>(j)];
        for (int r = 0; r < math::row_count; ++r) {
            // An entry moves down by the reel's shift count, modulo 100, and must end at r + 1. So
            // entry_base + shift_base must leave remainder 1, and entry_step must match
            // shift_step. With bases 80 and 21 and steps of 10, row 0 of reel 2 goes into entry 60
            // and after 41 shifts reaches 101, which is entry 1.
            const int entry = m.entry_base + r - m.entry_step * j;
            reel.FStrip[static_cast<size_t>(entry)] = screen[math::Cell(r, j)];
        }
        reel.FShiftsLeft = m.shift_base + m.shift_step * j;
        reel.FSpeed = speed;
        reel.FPhase = 0;
        // StepReel recognises the arrival by this exact value.
        reel.FAmplitude = 1.0;
        reel.FPosition = 0;
    }
}

TReelStep StepReel(TLine& reel, int32_t spin_speed, int32_t cell_h, int32_t last_speed, int32_t bounce_pixels) {
    TReelStep step;
    reel.FPosition += reel.FSpeed;
    // Shift runs even when no shifts are left, so the landing step must cross just one cell or the
    // result moves past its rows.
    while (reel.FPosition >= cell_h) {
        reel.FPosition -= cell_h;
        reel.Shift();
        if (reel.FShiftsLeft > 0) {
            --reel.FShiftsLeft;
            if (reel.FShiftsLeft == 0) reel.FSpeed = 0;
        }
    }
    // A reel whose speed is 0 with two or more shifts left stays put, so LoadResult needs a
    // positive speed.
    if (reel.FSpeed > 0) reel.FSpeed = spin_speed;
    if (reel.FShiftsLeft < 2) reel.FSpeed = last_speed;
    if (reel.FShiftsLeft == 0) {
        // Arrived: the reel dips and settles; the first tick at rest announces it.
        step.arrived = reel.FAmplitude == 1.0;
        reel.FSpeed = 0;
        reel.FPosition = BounceOffset(reel.FPhase, bounce_pixels, reel.FAmplitude);
        reel.FPhase += 30;
        if (reel.FAmplitude > 0) {
            // From 1.0 the bounce lasts nine ticks: the ninth takes 0.04 to -0.08, which is
            // clamped to 0 and reported as settled. Later ticks find 0 and report nothing.
            reel.FAmplitude -= 0.12;
            if (reel.FAmplitude < 0) {
                reel.FAmplitude = 0;
                step.settled = true;
            }
        }
    }
    return step;
}

int32_t TReelSet::SpinStep(int32_t spin_speed) {
    const ReelMotion& m = config_.motion;
    for (TLine& reel : reels_) {
        const TReelStep step = StepReel(reel, spin_speed, config_.reels.cell_h, m.last_speed, m.bounce_pixels);
        // Reel 0 has landed: the reels after it (and every later step) run slower.
        if (reel.FIndex == 0 && reel.FShiftsLeft == 0 && m.decay > 0)
            spin_speed = std::max(m.min_speed, spin_speed - m.decay);
        if (step.arrived && OnArrived) OnArrived(reel.FIndex);
        if (step.settled && FSettleReel >= 0) {
            if (reel.FIndex == FSettleReel && OnAllSettled) OnAllSettled();
        } else if (step.settled) {
            bool all = true;
            // Reels that are not spinning have amplitude 0 and hold nothing up.
            for (const TLine& other : reels_) all = all && other.FAmplitude <= 0;
            if (all && OnAllSettled) OnAllSettled();
        }
    }
    return spin_speed;
}

TScreen TReelSet::Visible() const {
    TScreen screen{};
    for (int j = 0; j < math::reel_count; ++j)
        for (int r = 0; r < math::row_count; ++r)
            screen[math::Cell(r, j)] = reels_[static_cast<size_t>(j)].FStrip[static_cast<size_t>(r + 1)];
    return screen;
}

// Changes just the strip entries; position and motion stay as they are, and StopAll resets those.
void TReelSet::SetVisible(const TScreen& screen) {
    for (int j = 0; j < math::reel_count; ++j)
        for (int r = 0; r < math::row_count; ++r)
            reels_[static_cast<size_t>(j)].FStrip[static_cast<size_t>(r + 1)] = screen[math::Cell(r, j)];
}

void TReelSet::StopAll() {
    for (TLine& reel : reels_) reel.StopMotion();
}

void TReelSet::Draw(const std::vector<std::unique_ptr<TDXBitmap>>& symbols) const {
    for (const TLine& reel : reels_) reel.Draw(config_.reels, symbols);
}

}  // namespace slot
