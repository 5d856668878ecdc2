"""The riders, the spectators and the coaches' portraits."""
