// UI toolkit logic.
