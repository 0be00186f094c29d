# Tests of the four fee estimates.
