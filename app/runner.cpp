// TEMPORARY: replaced by the runner.
