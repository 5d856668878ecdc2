"""The countryside: trees, plants, fences, buildings, yard props and competition furniture."""
