// Keeps the UI library buildable while it has no windows of its own.
