"""The interface's pictures: panels, buttons, icons and the logo."""
