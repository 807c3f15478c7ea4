// Stand-ins for a game's double-up and bonus while the game has none of its own: they take the
// focus for one tick and hand it back, so every state of the round is reachable and the
// demonstration runs its whole cycle. The double-up stand-in takes the win as it is; the bonus
// stand-in plays the math's picks (four levels, then the super pick) without showing them.
#pragma once

#include <memory>

#include "games/slot/Feature.h"

class TBaseMath;

namespace slot {

class TInstantDouble : public TFeature {
  public:
    TInstantDouble(TGameModule* module, TBaseMath* math);
    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Deactivated() override;

  private:
    void Done();
    TBaseMath* math_;
    std::unique_ptr<TTimer> timer_;
};

class TInstantBonus : public TFeature {
  public:
    static constexpr int levels = 4;
    TInstantBonus(TGameModule* module, TBaseMath* math);
    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Deactivated() override;
    int32_t TotalPrize() const override { return total_; }

  private:
    void Play();
    TBaseMath* math_;
    std::unique_ptr<TTimer> timer_;
    int32_t total_ = 0;
};

}  // namespace slot
