// Placeholder until the library's first unit lands; delete it then.
