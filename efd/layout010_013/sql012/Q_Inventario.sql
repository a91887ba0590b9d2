-- Inventory of "012": the stored rows give no warehouse, owner or third
-- party: H010 writes them as own stock (IND_PROP 0), one line per item.
/*REPLACE DONO_GUARDADO*/NULL, 0, NULL/*END*/
