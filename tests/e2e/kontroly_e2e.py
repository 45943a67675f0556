"""kontroly_e2e.py - the checks of the end-to-end scripts: each prints PASS or FAIL
with its detail at once, and a failed step (an exception while driving the window)
is a failed check rather than the end of the script."""

results = []


def check(what, cond, detail=""):
    results.append(bool(cond))
    print("%s  %s%s" % ("PASS" if cond else "FAIL", what, "" if cond else "  -- " + str(detail)), flush=True)
    return bool(cond)


def step(what, fn):
    try:
        return fn()
    except Exception as e:  # noqa: BLE001 - a failed step is a failed check
        check(what, False, "%s: %s" % (type(e).__name__, str(e).splitlines()[0] if str(e) else ""))
        return None
