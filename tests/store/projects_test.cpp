// Filled in with the feature.
