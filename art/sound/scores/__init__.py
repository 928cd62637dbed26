"""One module for each piece of music. Each has a `compose()` that returns its Piece."""
