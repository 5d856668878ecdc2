"""The pictures of the show-jumping events."""
