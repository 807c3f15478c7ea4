// The selector: the screen from which the player chooses a game. A strip of one icon per installed
// game with a highlight bar behind the selected one, the credit, smooth scrolling, and credit-in and
// cash-out through a mathematics object of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/DXCore.h"

class TIOManager;
class TBaseMath;

class TSelector : public TGameModule {
public:
    static constexpr int32_t max_icons = 100;
    static constexpr int32_t icon_pitch = 139;

    explicit TSelector(TIOManager* io_manager);
    ~TSelector() override;

    // The coloured and grey icon of present-game index (0..99; ERangeError otherwise).
    void SetIcon(int32_t index, TDXBitmap* bitmap);
    void SetIconGrey(int32_t index, TDXBitmap* bitmap);
    TDXBitmap* Icon(int32_t index) const;
    TDXBitmap* IconGrey(int32_t index) const;

    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;

    // Credit-in and cash-out requests of the controller while the selector's math is attached.
    void OnCredit(int32_t amount);
    void OnCashOut();

    TIOManager* FIOManager = nullptr;
    std::unique_ptr<TBaseMath> FMath;
    bool FDirty = false;
    std::unique_ptr<TDXBitmap> FBack;
    std::unique_ptr<TDXBitmap> FBar;
    int32_t FSelected = 0;
    int32_t FScroll = 0;
    int32_t FScrollTarget = 0;
    std::unique_ptr<TTimer> FScrollTimer;
    int32_t FCount = 0;
    std::unique_ptr<TDigitFont> FCreditFont;
    int FBetSound = -1;
    int FCreditSound = -1;

private:
    void ActivateHandler();
    void MoveLeft();
    void MoveRight();
    void ScrollTick(TTimer* sender);
    void EnterGame();
    void DrawScreen();
    void DrawIcons();

    std::array<TDXBitmap*, max_icons> FIcons{};
    std::array<TDXBitmap*, max_icons> FIconsGrey{};
};
