"""The horse and the foal: shape, coats, hair, tack and motion."""
