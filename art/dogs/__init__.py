"""The three pet dogs."""
