// The land kinds and the crops.
#include "core/land/land_tables.h"

namespace vorna {

// Entries are indexed by MaaLaji values, so their order must follow that enumeration. The fourth
// field is the tax rate: the field's 0.1 is ten times that of forest and pasture and twenty times
// that of waste land.
const std::array<MaanTiedot, MaaLaji::Lukumäärä> maaLajit = {{
    {"Metsä", "Image1", "\\kuvat\\maat\\metsä.jpg", 0.01,
     "Metsä tuottaa raakapuuta jos olet palkannut metsurin. Metsää voi istuttaa takaisin hakkuiden "
     "jälkeen. Hakattu metsä muuttuu joutomaaksi. Jatkojalostuksena lautaa, jos omistat sahan ja "
     "kirvesmiehen."},
    {"Pelto", "Image2", "\\kuvat\\maat\\pelto.jpg", 0.1,
     "Tuottaa viljaa. Tuotantoa voidaan parantaa lannoitteilla. Jatkojalostuksena jauhoja, jos olet "
     "rakentanut myllyn ja palkannut myllärin. Voidaan tuottaa myös rehua, jos omistat "
     "rehuntuotantolaitoksen."},
    {"Joutomaa", "Image3", "\\kuvat\\maat\\jouto.jpg", 0.005,
     "Joutomaa on maata jossa ei ole peltoa tai metsää. Hakatut metsät muuttuvat joutomaaksi. Joutomaan "
     "voi istuttaa takaisin metsäksi, jos olet palkannut metsurin. Joutomaa ei tuota mitään."},
    {"Laidunmaa", "Image6", "\\kuvat\\maat\\laidun.jpg", 0.01,
     "Laidunmaa on aluetta, jossa lehmät, lampaat ja hevoset voivat olla kesäisin. Laidunmaa "
     "mahdollistaa ratsastustunnit, sekä parantaa rehun suhteen omavaraisuutta."},
}};
static_assert(maaLajit.size() == MaaLaji::Lukumäärä);

// Entries are indexed by KasviLaji. The label fields name the window controls each crop's figures
// go into, and kulu gives units per hectare: 50000 strawberry plants, 15000 kg of potatoes or 500
// kg of rapeseed.
const std::array<KasvinTiedot, kasvejaKylvössä> kasvit = {{
    {"Mansikka", "Mansikkaa", "mansikkaaz", "mansikkaz", "mansikkah", "mansikkay", "Picture1",
     "\\Kuvat\\ikkunat\\mansikka.jpg", "Taimia", "kpl", 50000, "Mansikka on monivuotinen kasvi."},
    {"Peruna", "Perunaa", "perunaaz", "perunaz", "perunah", "perunay", "Picture2",
     "\\Kuvat\\ikkunat\\peruna.jpg", "Perunoita", "kg", 15000, "Peruna on yksivuotinen kasvi"},
    {"Rypsi", "Rypsiä", "rypsiäz", "rypsiz", "rypsih", "rypsiy", "Picture3",
     "\\Kuvat\\ikkunat\\rypsi.jpg", "Jyviä", "kg", 500, "Rypsi on yksivuotinen kasvi"},
}};
// The second test ties rapeseed to the last crop slot, so the first three KasviLaji values must be
// the crops in this order.
static_assert(kasvit.size() == kasvejaKylvössä && KasviLaji::Rypsi + 1 == kasvejaKylvössä);

} // namespace vorna
