// Placeholder unit until the multi-game core lands.
