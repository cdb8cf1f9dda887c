// Translation unit that carries the precompiled headers.
