"""The game's music and sound effects, and the synthesiser that plays them."""
