// Print engine.
