// Record types of the data files.
