#!/usr/bin/python3
"""Drop-downs worked with a real pointer while a screen reader's
accessibility bus runs.

Runs the real program as screen_reader.py does (its own X display, session
bus and accessibility bus), finds controls and reads what they show through
the bus, and works the drop-downs with the X display's own pointer and
keyboard (the X test extension, through xdotool): a press on a box, a tenth
of a second, a release. On the main menu's province box and on the subject
box of table 4.28, after an item was picked with the pointer and the box
emptied since, a click that opens the list, the pointer over its items,
Escape and a click beside the open list choose nothing; only a click on an
item picks it. What the program stores is read back from the survey file
with plain SQL.

    pointer_on_dropdowns.py BIN_DIR

Exits 0 when every check holds, 1 when one fails (with what the bus showed).
"""
import shutil
import subprocess
import sys
import time

from screen_reader import (SURVEY, Atspi, Combo, act_on, add_site, check, find, first_campus, main, named,
                           pick_survey, press, provinces_offered, sql, start_window, take_campus, wait_for, window)

PROVINCE = "Please select your province:"
SUBJECT = "Select a Subject:"
STAFF_ID = "8001015009087"
STAFF_NAME = ("Mokoena", "T")
# A user holds the button down this long in a click.
CLICK_HOLD = 0.1
# Within Qt's double-click interval (400 ms unless the desktop sets another)
# of the press that opened a list, a release on an item is not a pick: the
# pointer rests longer than that before it picks.
PAUSE_BEFORE_PICK = 1.0


class Pointer:
    """The X display's pointer and keyboard, as a user's hand works them."""

    def __init__(self, env):
        check(shutil.which("xdotool") is not None, "xdotool is missing: it is not installed")
        self.env = env

    def _do(self, *args):
        # One chain of commands goes to the display over one connection, in
        # its order.
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, capture_output=True)

    def move_to(self, acc):
        self._do("mousemove", *centre(acc))

    def click(self, acc):
        self._do("mousemove", *centre(acc), "mousedown", 1, "sleep", CLICK_HOLD, "mouseup", 1)

    def key(self, name):
        self._do("key", name)


def extents(acc):
    return acc.get_extents(Atspi.CoordType.SCREEN)


def centre(acc):
    e = extents(acc)
    check(e.width > 0 and e.height > 0, f"{acc.get_role_name()} {acc.get_name()!r} has no place on the screen: {e}")
    return e.x + e.width // 2, e.y + e.height // 2


def entry(combo, text):
    """The item of the open list, checked to be in view, where a pointer can reach it."""
    item = next((i for i in combo.entries() if i.get_name() == text), None)
    check(item is not None, f"{text!r} is not among the items of {combo.label!r}: {combo.items()[:20]}")
    box, at = extents(combo.list()), extents(item)
    check(box.y <= at.y and at.y + at.height <= box.y + box.height,
          f"{text!r} is not in view in the open list of {combo.label!r}")
    return item


def open_by_click(pointer, combo, unchanged, state):
    """A click on the closed box opens its list, and chooses nothing."""
    pointer.click(combo.acc)
    wait_for(f"the list of {combo.label!r} to open", lambda: combo.is_open() or not unchanged())
    check(combo.is_open() and unchanged(), f"the click that opened {combo.label!r} chose: {state()}")
    return time.monotonic()


def hover(pointer, combo, text, unchanged, state):
    """The pointer over an item of the open list highlights it and chooses nothing."""
    pointer.move_to(entry(combo, text))
    wait_for(f"{text!r} highlighted under the pointer", lambda: combo.highlighted() == [text] or not unchanged())
    check(combo.is_open() and unchanged(), f"the pointer over {text!r} chose: {state()}")


def pick(pointer, combo, text, picked, unchanged, state):
    """Opens the list with a click and picks the item with another click."""
    opened = open_by_click(pointer, combo, unchanged, state)
    hover(pointer, combo, text, unchanged, state)
    time.sleep(max(0.0, opened + PAUSE_BEFORE_PICK - time.monotonic()))
    pointer.click(entry(combo, text))
    wait_for(f"{text!r} picked from {combo.label!r}", lambda: not combo.is_open() and picked())


def choose_nothing(pointer, combo, hovered, beside, unchanged, state):
    """A click opens the list, the pointer moves over an item, and Escape or a
    click beside the list closes it: nothing is chosen."""
    for how, close in (("Escape", lambda: pointer.key("Escape")),
                       ("a click beside the list", lambda: pointer.click(beside))):
        open_by_click(pointer, combo, unchanged, state)
        hover(pointer, combo, hovered, unchanged, state)
        close()
        wait_for(f"{how} to close the list of {combo.label!r}", lambda: not combo.is_open())
        check(unchanged(), f"{how} on the open list of {combo.label!r} chose: {state()}")
        print(f"{combo.label} opened by a click, {how}: nothing chosen")


def names(rows):
    return sorted(r[0] for r in rows)


def province_box(app, pointer, survey, password):
    """The main menu in Add mode: a province picked, the other site type (the
    box emptied), the box opened and closed; the site's province picked."""
    province = first_campus(survey, password)[4]
    earlier = sql(survey, password,
                  "select p.Province from lst_college c join lst_Province p on p.ProvinceCD = c.ProvinceCD "
                  f"where c.SiteType = 1 and c.ProvinceCD < 10 and p.Province <> '{province}' "
                  "order by p.Province desc limit 1")[0][0]

    def colleges(site_type, name):
        return names(sql(survey, password,
                         "select distinct c.CollegeName from lst_college c join lst_Province p "
                         f"on p.ProvinceCD = c.ProvinceCD where c.SiteType = {site_type} and p.Province = '{name}'"))

    menu = add_site(app)
    act_on("the central office option", lambda: named(menu, "College central office", Atspi.Role.RADIO_BUTTON),
           "Toggle", "Press")
    prov = Combo(menu, PROVINCE)
    coll = Combo(menu, "Select College:")
    wait_for("the provinces listed", lambda: prov.items() == provinces_offered(survey, password))

    def state():
        return f"the box shows {prov.shown()!r}, the colleges listed are {coll.items()}"

    pick(pointer, prov, earlier, lambda: prov.shown() == earlier, lambda: prov.shown() == PROVINCE, state)
    wait_for(f"the central offices of {earlier} listed", lambda: sorted(coll.items()) == colleges(1, earlier))
    print("picked with the pointer:", earlier)

    # The other site type empties the box.
    act_on("the campus option", lambda: named(menu, "College campus", Atspi.Role.RADIO_BUTTON), "Toggle", "Press")
    wait_for("the province box emptied", lambda: prov.shown() == PROVINCE and coll.items() == [])

    def unchanged():
        return prov.shown() == PROVINCE and coll.items() == []

    label = named(menu, PROVINCE, Atspi.Role.LABEL)
    choose_nothing(pointer, prov, provinces_offered(survey, password)[3], label, unchanged, state)
    pick(pointer, prov, province, lambda: prov.shown() == province, unchanged, state)
    wait_for(f"the colleges of {province} listed", lambda: sorted(coll.items()) == colleges(2, province))
    print("picked with the pointer:", province)

    # The rest through the bus.
    take_campus(menu, survey, password)
    return menu


def subject_box(app, pointer, survey, password, menu):
    """Table 4.28 of the staff member: a subject picked, the programme filter
    again (the box emptied), the box opened and closed; a second subject
    picked, and both saved."""
    press(menu, "Individual Staff Data")
    staff = window(app, holding="CLICK on a name to select the Staff Member")
    name = "  ".join(STAFF_NAME)
    pointer.click(wait_for(f"{name!r} in the staff list", lambda: find(
        staff, lambda a: a.get_role() == Atspi.Role.TABLE_CELL and a.get_name() == name)))
    press(staff, "Subjects Qualified to Teach 2013")
    page = window(app, holding=SUBJECT)
    grid = wait_for("the grid of 4.28", lambda: named(page, "4.28", Atspi.Role.TABLE))

    def line(k):
        return grid.get_accessible_at(k, 1).get_name()

    nsc = [" ".join(r) for r in sql(survey, password, "select subjectcode, description, programme from lst_Subject "
                                                      "where programme = 'NSC' order by programme, description")]
    act_on("the programme NSC", lambda: named(page, "NSC", Atspi.Role.RADIO_BUTTON), "Toggle", "Press")
    box = Combo(page, SUBJECT)
    wait_for("the subjects of NSC listed", lambda: box.items() == nsc)

    def state():
        return f"the box shows {box.shown()!r}, the lines hold {[line(k) for k in (1, 2, 3)]}"

    first, second = nsc[2], nsc[5]
    pick(pointer, box, first, lambda: box.shown() == first and line(1) == first,
         lambda: box.shown() == SUBJECT and line(1) == "", state)
    print("picked with the pointer:", first)

    # The programme clicked again: its subjects listed anew, none chosen.
    pointer.click(named(page, "NSC", Atspi.Role.RADIO_BUTTON))
    wait_for("the subject box emptied", lambda: box.shown() == SUBJECT)

    def unchanged():
        return box.shown() == SUBJECT and line(1) == first and line(2) == ""

    label = named(page, SUBJECT, Atspi.Role.LABEL)
    choose_nothing(pointer, box, nsc[4], label, unchanged, state)
    pick(pointer, box, second, lambda: box.shown() == second and line(2) == second, unchanged, state)
    check(line(1) == first and line(3) == "", f"after the pick: {state()}")
    print("picked with the pointer:", second)

    press(page, "Save")
    codes = [first.split(" ")[0], second.split(" ")[0]]
    wait_for("the two subjects saved", lambda: sql(
        survey, password, f"select subjectcode from tbl_LecturerQualificationSubject where IDnumber = '{STAFF_ID}' "
                          "order by rowid") == [[c] for c in codes])
    print("stored:", codes)


def add_staff_member(survey, password):
    """The campus that the run adds has a staff member on its staff list."""
    college_emis, campus_emis = first_campus(survey, password)[:2]
    sql(survey, password,
        "insert into tbl_staffdetail (CollegeEmisNumber, CampusEmisNumber, SiteType, Surname, Initials, IDnumber, "
        f"SurveyYear) values ({college_emis}, {campus_emis}, 2, '{STAFF_NAME[0]}', '{STAFF_NAME[1]}', '{STAFF_ID}', "
        "2013)")


def drive(app, survey, password, desk):
    pointer = Pointer(desk.env)
    pick_survey(start_window(app), SURVEY)
    menu = province_box(app, pointer, survey, password)
    subject_box(app, pointer, survey, password, menu)


if __name__ == "__main__":
    sys.exit(main(__doc__, drive, add_staff_member, "Drop-downs choose only what the pointer picks."))
