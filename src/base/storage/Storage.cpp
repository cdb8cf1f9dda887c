// Record file store.
