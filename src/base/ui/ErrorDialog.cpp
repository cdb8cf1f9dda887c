// Error dialog of the storage layer.
